# Complete the picture, fill the holes, place the numbers: one piece at a time onto its place.
mossaria_family(completeimage
  REGISTER Quillfin::Games::CompleteImage::RegisterCompleteImageGames
  HEADER game/games/completeimage/CompleteImageRegistration.h
  SOLVER Mossaria::RegisterCompleteImageSolvers SOLVER_HEADER game/games/completeimage/solver/CompleteImageSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)  # the voice checks need the generated clips

if(MOSSARIA_TESTS)
  # From the main menu through the puzzles and numbers menus to each game's congratulations.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_completeimage COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_completeimage.py
                                          $<TARGET_FILE:mossaria>)
endif()

# The busiest scene's frames and twenty rounds' memory (Release builds with benchmarks).
mossaria_add_benchmark(bench_completeimage SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/CompleteImageBench.cpp
                       LIBS mossaria_game)
