# The connect-the-dots games: shapes, digits, letters, and the pumpkin built from parts.
mossaria_family(drawpoints
  REGISTER Quillfin::Games::DrawPoints::RegisterDrawPointsGames HEADER game/games/drawpoints/DrawPointsRegistration.h
  SOLVER Mossaria::RegisterDrawPointsSolvers SOLVER_HEADER game/games/drawpoints/solver/DrawPointsSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)
