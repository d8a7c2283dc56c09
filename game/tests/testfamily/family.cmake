# A family that exists only to show that a family plugs in by its folder alone (built with the tests).
mossaria_family(testfamily
  REGISTER Quillfin::Games::TestFamily::RegisterTestFamily HEADER game/tests/testfamily/TestFamily.h
  ASSET_CHECK Quillfin::Games::TestFamily::AddTestFamilyChecks
  SOLVER Mossaria::RegisterTestFamilySolvers SOLVER_HEADER game/tests/testfamily/solver/TestFamilySolver.h
  TEST_LIBS mossaria_app)
