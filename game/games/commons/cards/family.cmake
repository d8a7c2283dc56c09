# The card model shared by the card, counting, shell and relay games: the cards, their controllers
# and the check of the card scenes' data.
mossaria_family(card_model
  REGISTER Quillfin::Games::TheRightPicture::Cards::RegisterCardComponents
  HEADER game/games/commons/cards/CardsRegistration.h
  ASSET_CHECK Quillfin::Games::TheRightPicture::Cards::AddCardsAssetCheck
  ASSET_CHECK_HEADER game/games/commons/cards/CardsAssetCheck.h)
