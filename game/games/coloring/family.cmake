# The colouring games: eight pages to paint, seven pictures to colour the same way as a model.
mossaria_family(coloring
  REGISTER Quillfin::Games::Coloring::RegisterColoringGames HEADER game/games/coloring/ColoringRegistration.h
  SOLVER Mossaria::RegisterColoringSolvers SOLVER_HEADER game/games/coloring/solver/ColoringSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)

if(MOSSARIA_TESTS)
  # From the main menu through the colouring menus to each model's congratulations, twice on one profile,
  # and each page painted and photographed.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_coloring COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_coloring.py
                                     $<TARGET_FILE:mossaria>)
endif()

# The busiest page painted by three fingers at 1280x800 on the software renderer, twenty rounds within the
# raster budget (bench/bench_coloring; run with LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_coloring SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/ColoringBench.cpp LIBS mossaria_game)
