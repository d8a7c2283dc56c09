# The piano games: free play and the seven melodies.
mossaria_family(piano
  REGISTER Quillfin::Games::PlayPiano::RegisterPianoGames HEADER game/games/piano/PianoRegistration.h
  SOLVER Mossaria::RegisterPianoSolvers SOLVER_HEADER game/games/piano/solver/PianoSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)  # the notes and voices are heard through their clips

if(MOSSARIA_TESTS)
  # From the main menu through the piano menu to each melody's congratulations and in and out of free play;
  # melody 7 also through its other menu.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_piano COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/e2e_piano.py
                                  $<TARGET_FILE:mossaria>)
endif()

# The busiest scene's frame times (game/games/piano/bench/PianoBench.cpp).
mossaria_add_benchmark(bench_piano SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/PianoBench.cpp LIBS mossaria_app)
