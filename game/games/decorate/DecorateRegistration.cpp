/*
 * Ties the game's component types to the names that scene data uses. The strings must match that
 * data exactly, and the autoplay solver also searches by "Decoration".
 */
#include "game/games/decorate/DecorateRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/decorate/DecorateController.h"
#include "game/games/decorate/Decoration.h"
#include "game/games/decorate/DecorationHook.h"

namespace Quillfin::Games::Decorate {

void RegisterDecorateGames(Engine::ComponentRegistry& registry) {
    registry.Register<DecorateController>("DecorateController");
    registry.Register<Decoration>("Decoration");
    registry.Register<DecorationHook>("DecorationHook");
}

}  // namespace Quillfin::Games::Decorate
