# The puzzles and the make-a-friend games: pieces dragged onto the slot or outline of their tag.
mossaria_family(puzzles
  REGISTER Quillfin::Games::Puzzles::RegisterPuzzlesGames
  HEADER game/games/puzzles/PuzzlesRegistration.h
  SOLVER Mossaria::RegisterPuzzlesSolvers SOLVER_HEADER game/games/puzzles/solver/PuzzlesSolver.h)

if(MOSSARIA_TESTS)
  # From the main menu through the puzzles menus (the snowman: the events menu) to each game's
  # congratulations, twice on one profile.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_puzzles COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_puzzles.py
                                    $<TARGET_FILE:mossaria>)
endif()

# Frame time and memory of twenty rounds of the busiest puzzle at 1280x800 (run with LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_puzzles SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/PuzzlesBench.cpp
                       LIBS mossaria_game)
