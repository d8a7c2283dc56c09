# The sea-cleaning games: wipe away the oil, throw out the trash.
mossaria_family(green
  REGISTER Quillfin::Games::Green::RegisterGreenGames HEADER game/games/green/GreenRegistration.h
  SOLVER Mossaria::RegisterGreenSolvers SOLVER_HEADER game/games/green/solver/GreenSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)

if(MOSSARIA_TESTS)
  # From the main menu through the friends menu to each game's congratulations, twice on one profile.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_green COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_green.py
                                  $<TARGET_FILE:mossaria>)
endif()

# Twenty rounds of the busiest scene: the oil pouring down, three fingers wiping, 1280x800, software renderer.
mossaria_add_benchmark(bench_green_oil SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/CleanTheOilBench.cpp LIBS mossaria_game)
