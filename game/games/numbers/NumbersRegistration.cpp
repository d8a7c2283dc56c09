/*
 * Binds the two counting controllers to the names by which the component registry knows them, so
 * those strings must match the scene files.
 */
#include "game/games/numbers/NumbersRegistration.h"

#include "game/games/numbers/CountTo9Controller.h"
#include "game/games/numbers/CountWithCardsController.h"

namespace Quillfin::Games::Numbers {

void RegisterNumbersGames(Engine::ComponentRegistry& registry) {
    registry.Register<CountTo9Controller>("CountTo9Controller");
    registry.Register<CountWithCardsController>("CountWithCardsController");
}

}  // namespace Quillfin::Games::Numbers
