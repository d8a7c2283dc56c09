# The sea-cleaning games: wipe away the oil, throw out the trash.
mossaria_family(green
  REGISTER Quillfin::Games::Green::RegisterGreenGames HEADER game/games/green/GreenRegistration.h
  SOLVER Mossaria::RegisterGreenSolvers SOLVER_HEADER game/games/green/solver/GreenSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)
