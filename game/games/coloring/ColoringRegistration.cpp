/*
 * Ties component names to their C++ types in the registry the caller hands over, for both kinds of
 * colouring game, then adds the asset check. The names are plain string literals, independent of
 * the class names, so renaming a class leaves its registered name as it was. Two methods are also
 * registered by name, each on a type registered earlier in the same call.
 */
#include "game/games/coloring/ColoringRegistration.h"

#include "game/games/coloring/ColorTheSameWayColor.h"
#include "game/games/coloring/ColorTheSameWayController.h"
#include "game/games/coloring/ColorToChoose.h"
#include "game/games/coloring/ColoringAssetCheck.h"
#include "game/games/coloring/ColoringColor.h"
#include "game/games/coloring/ColoringController.h"
#include "game/games/coloring/ColoringPlayer.h"
#include "game/games/coloring/ColorsManager.h"
#include "game/games/coloring/PartToColor.h"
#include "game/games/coloring/SpritesToColor.h"

namespace Quillfin::Games::Coloring {

void RegisterColoringGames(Engine::ComponentRegistry& registry) {
    registry.Register<Coloring::ColoringController>("ColoringController");
    registry.Register<Coloring::ColoringPlayer>("ColoringPlayer");
    registry.Register<Coloring::ColorToChoose>("ColorToChoose");
    // The compiler checks the member pointer but not the string beside it.
    registry.Method<Coloring::ColorToChoose>("SelectColor", &Coloring::ColorToChoose::SelectColor);
    registry.Register<Coloring::ColoringColor>("ColoringColor");

    registry.Register<ColorTheSameWay::ColorTheSameWayController>("ColorTheSameWayController");
    registry.Register<ColorTheSameWay::SpritesToColor>("SpritesToColor");
    registry.Register<ColorTheSameWay::PartToColor>("PartToColor");
    registry.Register<ColorTheSameWay::ColorsManager>("ColorsManager");
    registry.Register<ColorTheSameWay::ColorTheSameWayColor>("ColorTheSameWayColor");
    registry.Method<ColorTheSameWay::ColorTheSameWayController>(
        "UpdateHelp", &ColorTheSameWay::ColorTheSameWayController::UpdateHelp);
    AddColoringAssetCheck();
}

}  // namespace Quillfin::Games::Coloring
