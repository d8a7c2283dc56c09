# The search games: hide and seek in the sunken city and in the sunny sea, and the egg hunt.
mossaria_family(search
  REGISTER Quillfin::Games::Search::RegisterSearchGames
  HEADER game/games/search/SearchRegistration.h
  SOLVER Mossaria::RegisterSearchSolvers SOLVER_HEADER game/games/search/solver/SearchSolver.h)

if(MOSSARIA_TESTS)
  # From the main menu through the friends' and the events' menus to each game's congratulations, twice.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_search COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_search.py
                                   $<TARGET_FILE:mossaria>)
endif()

# Frame time and memory of twenty rounds at 1280x800 (bench/bench_search; run with LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_search SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/SearchBench.cpp LIBS mossaria_game)
