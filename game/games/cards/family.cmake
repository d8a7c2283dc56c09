# The right-card and series games: the right card, the card to remember, number and letter series.
mossaria_family(cards
  REGISTER Quillfin::Games::TheRightPicture::Cards::RegisterCardGames
  HEADER game/games/cards/CardGamesRegistration.h
  SOLVER Mossaria::RegisterCardsSolvers SOLVER_HEADER game/games/cards/solver/CardsSolver.h
  TEST_DEPENDS mossaria_synth_audio mossaria_voices)  # the scene tests hear the generated clips
