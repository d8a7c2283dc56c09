/*
 * Starts the timed report on entering the state, with the state's length as the wait, so leaving
 * needs no hook.
 */
#include "game/shell/NotifyAfterAnimation.h"

#include "game/shell/LoadingScreenController.h"
#include "game/shell/NotificationsHelper.h"

namespace Quillfin::Animation {

void NotifyAfterAnimation::OnStateEnter(Engine::Animator&, float length) {
    Utils::NotificationsHelper::NotifyLoadingScreenAfterTime(
        UI::Loading::LoadingScreenController::LoadingScreenFeature, length);
}

}  // namespace Quillfin::Animation
