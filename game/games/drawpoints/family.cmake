# The connect-the-dots games: shapes, digits, letters, and the pumpkin built from parts.
mossaria_family(drawpoints
  REGISTER Quillfin::Games::DrawPoints::RegisterDrawPointsGames HEADER game/games/drawpoints/DrawPointsRegistration.h
  SOLVER Mossaria::RegisterDrawPointsSolvers SOLVER_HEADER game/games/drawpoints/solver/DrawPointsSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)

if(MOSSARIA_TESTS)
  # From the main menu to each game's congratulations, and the pumpkin's two photos in the gallery.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_drawpoints COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_drawpoints.py
                                       $<TARGET_FILE:mossaria>)
endif()
