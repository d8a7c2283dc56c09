# The decorating game: hang a pack of decorations on the kelp tree and keep a photo of it.
mossaria_family(decorate
  REGISTER Quillfin::Games::Decorate::RegisterDecorateGames
  HEADER game/games/decorate/DecorateRegistration.h
  SOLVER Mossaria::RegisterDecorateSolvers SOLVER_HEADER game/games/decorate/solver/DecorateSolver.h)

if(MOSSARIA_TESTS)
  # From the main menu through the events' menu to the congratulations, twice on one profile.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_decorate COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_decorate.py
                                     $<TARGET_FILE:mossaria>)
endif()

# Frame time and memory of twenty rounds at 1280x800 (bench/bench_decorate; run with LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_decorate SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/DecorateBench.cpp LIBS mossaria_game)
