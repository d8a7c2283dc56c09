#include "game/games/green/OilCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Green::CleanTheOil {

void OilCollider::Clean() {
    // Destruction waits for the end of the frame: a second event in the same frame must not count twice.
    if (_cleaned || GetGameObject().IsDestroyPending()) return;
    _cleaned = true;
    if (auto* game = Utils::ObjectsHelper::GetGameController<CleanTheOilController>())
        game->OilCleaned(GetGameObject());
    GetWorld().Destroy(GetGameObject());
}

}  // namespace Quillfin::Games::Green::CleanTheOil
