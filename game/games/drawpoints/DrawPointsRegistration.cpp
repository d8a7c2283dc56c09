/*
 * Makes the connect-the-dots components known to a registry under the type names scene files use,
 * and adds the chain check to the asset checks for scenes. The components go into whichever
 * registry is passed, on each call; the check goes into a list shared by the whole run, so it is
 * added on the first call alone.
 */
#include "game/games/drawpoints/DrawPointsRegistration.h"

#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/games/drawpoints/ChainsCheck.h"
#include "game/games/drawpoints/DrawPoint.h"
#include "game/games/drawpoints/DrawPointsController.h"
#include "game/games/drawpoints/DrawPointsMainController.h"
#include "game/games/drawpoints/DrawPointsPlayer.h"
#include "game/games/drawpoints/DrawSomethingController.h"

namespace Quillfin::Games::DrawPoints {

void RegisterDrawPointsGames(Engine::ComponentRegistry& registry) {
    // The strings are the component types written in scene files, so a changed name here needs the
    // same change there.
    registry.Register<DrawPoint>("DrawPoint");
    registry.Register<DrawPointsController>("DrawPointsController");
    registry.Register<DrawPointsMainController>("DrawPointsMainController");
    registry.Register<DrawSomethingController>("DrawSomethingController");
    registry.Register<DrawPointsPlayer>("DrawPointsPlayer");
    // Once per run: each registry of a run would add the same check again.
    static const bool added = [] {
        Engine::AssetCheck::AddChecker("scenes", CheckChains);
        return true;
    }();
    (void)added;
}

}  // namespace Quillfin::Games::DrawPoints
