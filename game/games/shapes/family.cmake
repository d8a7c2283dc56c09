# The shape games: colours, shapes and sizes.
mossaria_family(shapes
  REGISTER Quillfin::Games::Shapes::RegisterShapeGames HEADER game/games/shapes/ShapesRegistration.h
  SOLVER Mossaria::RegisterShapesSolvers SOLVER_HEADER game/games/shapes/solver/ShapesSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)  # the voice checks need the generated clips

if(MOSSARIA_TESTS)
  # From the main menu through the shapes menu to each game's congratulations, twice on one profile.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_shapes COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_shapes.py
                                   $<TARGET_FILE:mossaria>)
endif()
