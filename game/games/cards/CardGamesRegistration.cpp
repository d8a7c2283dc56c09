/*
 * Ties the type names written in scene files to the classes of the card games, and adds the
 * seashell game's check of its scene to the asset checks.
 */
#include "game/games/cards/CardGamesRegistration.h"

#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/games/cards/CardSeriesController.h"
#include "game/games/cards/FindCouplesController.h"
#include "game/games/cards/FollowTheCardController.h"
#include "game/games/cards/PickUpTheSeaShellsController.h"
#include "game/games/cards/TheRightCardController.h"

namespace Quillfin::Games::TheRightPicture::Cards {

void RegisterCardGames(Engine::ComponentRegistry& registry) {
    // The string is what a scene file names, so renaming a class leaves it alone, while changing
    // the string means changing the scenes.
    registry.Register<TheRightCardController>("TheRightCardController");
    registry.Register<CardSeriesController>("CardSeriesController");
    registry.Register<FindCouplesController>("FindCouplesController");
    registry.Register<FollowTheCardController>("FollowTheCardController");
    registry.Register<PickUpTheSeaShells::PickUpTheSeaShellsController>("PickUpTheSeaShellsController");
    registry.Register<PickUpTheSeaShells::Shell>("Shell");
    // Every world of a run registers the games again; the check is added once.
    static const bool checkAdded = [] {
        // Runs while the static is initialised, which the language does once per process, however
        // many registries come through.
        Engine::AssetCheck::AddChecker("scenes", PickUpTheSeaShells::CheckShellsScene);
        return true;
    }();
    (void)checkAdded;
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
