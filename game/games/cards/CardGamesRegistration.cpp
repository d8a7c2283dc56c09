#include "game/games/cards/CardGamesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/cards/CardSeriesController.h"
#include "game/games/cards/TheRightCardController.h"

namespace Quillfin::Games::TheRightPicture::Cards {

void RegisterCardGames(Engine::ComponentRegistry& registry) {
    registry.Register<TheRightCardController>("TheRightCardController");
    registry.Register<CardSeriesController>("CardSeriesController");
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
