# The counting games: count to nine with digit cards, and find the cards of a list (digits, letters) in order.
mossaria_family(numbers
  REGISTER Quillfin::Games::Numbers::RegisterNumbersGames
  HEADER game/games/numbers/NumbersRegistration.h
  SOLVER Mossaria::RegisterNumbersSolvers SOLVER_HEADER game/games/numbers/solver/NumbersSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)  # the scene tests hear the generated clips

if(MOSSARIA_TESTS)
  # From the main menu through "NumbersMenu" and "LettersMenu" to each game's congratulations, twice.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_numbers COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_numbers.py
                                    $<TARGET_FILE:mossaria>)
endif()

# Frame times of the busiest counting scene (bench/bench_numbers --software under LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_numbers SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/NumbersSceneBench.cpp LIBS mossaria_game)
# What twenty won rounds of "CountTo9" hold (bench/bench_numbers_memory).
mossaria_add_benchmark(bench_numbers_memory SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/NumbersMemoryBench.cpp
                       LIBS mossaria_app)
