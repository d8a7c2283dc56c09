# The feeding games: the crab and the fish.
mossaria_family(feedanimals
  REGISTER Quillfin::Games::FeedAnimals::RegisterFeedAnimalsGames
  HEADER game/games/feedanimals/FeedAnimalsRegistration.h
  SOLVER Mossaria::RegisterFeedAnimalsSolvers SOLVER_HEADER game/games/feedanimals/solver/FeedAnimalsSolver.h)

if(MOSSARIA_TESTS)
  # From the main menu through the friends' menu to each game's congratulations, twice on one profile.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_feedanimals COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_feedanimals.py
                                        $<TARGET_FILE:mossaria>)
endif()

# Frame time and memory of twenty rounds at 1280x800 (bench/bench_feedanimals; run with LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_feedanimals SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/FeedAnimalsBench.cpp
                       LIBS mossaria_game)
