/*
 * Reports "FPSController" to the loading screen when it starts; the rate itself is only compared
 * with the engine's constant, at compile time.
 */
#include "game/shell/FPSController.h"

#include "engine/core/World.h"
#include "game/shell/NotificationsHelper.h"

namespace Quillfin::Utils {

static_assert(FPSController::FPSLimit == Engine::World::kFrameRate,
              "the engine's loop paces frames itself, without vertical sync, at the game's rate");

void FPSController::Start() {
    NotificationsHelper::NotifyLoadingScreen("FPSController");
}

}  // namespace Quillfin::Utils
