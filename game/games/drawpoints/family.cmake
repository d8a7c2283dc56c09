# The connect-the-dots games: shapes, digits, letters, and the pumpkin built from parts.
mossaria_family(drawpoints
  REGISTER Quillfin::Games::DrawPoints::RegisterDrawPointsGames HEADER game/games/drawpoints/DrawPointsRegistration.h
  SOLVER Mossaria::RegisterDrawPointsSolvers SOLVER_HEADER game/games/drawpoints/solver/DrawPointsSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)

if(MOSSARIA_TESTS)
  # From the main menu to each game's congratulations, and the pumpkin's two photos in the gallery.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_drawpoints COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_drawpoints.py
                                       $<TARGET_FILE:mossaria>)
endif()

# Frame times of the busiest scenes (bench/bench_drawpoints, MOSSARIA_RENDER=software LP_NUM_THREADS=2).
mossaria_add_benchmark(bench_drawpoints SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/DrawPointsBench.cpp LIBS mossaria_app)
# What twenty won rounds of "DrawAPumpkin" hold (bench/bench_drawpoints_memory).
mossaria_add_benchmark(bench_drawpoints_memory SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/DrawPointsMemoryBench.cpp
                       LIBS mossaria_app)
