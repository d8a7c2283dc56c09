# The right-card and series games: the right card, the card to remember, number and letter series.
mossaria_family(cards
  REGISTER Quillfin::Games::TheRightPicture::Cards::RegisterCardGames
  HEADER game/games/cards/CardGamesRegistration.h
  SOLVER Mossaria::RegisterCardsSolvers SOLVER_HEADER game/games/cards/solver/CardsSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)  # the scene tests hear the generated clips

if(MOSSARIA_TESTS)
  # From the main menu through each game's menu to its congratulations; a retry stores a second success.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_cards COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_cards.py
                                  $<TARGET_FILE:mossaria>)
endif()

# Frame times of the busiest card scene (bench/bench_cards --software under LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_cards SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/CardsSceneBench.cpp LIBS mossaria_game)
# What twenty won rounds of "TheRightCard" hold (bench/bench_cards_memory).
mossaria_add_benchmark(bench_cards_memory SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/CardsMemoryBench.cpp
                       LIBS mossaria_app)
# Frame times of the busiest couples scene, "FindCouples12" (bench/bench_card_pairs --software).
mossaria_add_benchmark(bench_card_pairs SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/PairsSceneBench.cpp LIBS mossaria_game)
