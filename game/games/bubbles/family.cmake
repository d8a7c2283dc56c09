# The bubble game.
mossaria_family(bubbles
  REGISTER Quillfin::Games::ExplodeBubbles::RegisterBubblesGame HEADER game/games/bubbles/BubblesRegistration.h
  SOLVER Mossaria::RegisterBubblesSolvers SOLVER_HEADER game/games/bubbles/solver/BubblesSolver.h)

if(MOSSARIA_TESTS)
  # From the main menu through the friends' menu to the congratulations, twice on one profile.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_bubbles COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_bubbles.py
                                    $<TARGET_FILE:mossaria>)
endif()

# Frame time and memory of twenty rounds at 1280x800 (bench/bench_bubbles; run with LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_bubbles SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/BubblesBench.cpp LIBS mossaria_game)
