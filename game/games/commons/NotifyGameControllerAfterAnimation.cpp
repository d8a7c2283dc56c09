/*
 * Passes the length of an entered state on to the scene's game controller, fetched at that moment,
 * so no reference is kept between entries.
 */
#include "game/games/commons/NotifyGameControllerAfterAnimation.h"

#include "game/games/commons/GameController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Animation {

void NotifyGameControllerAfterAnimation::OnStateEnter(Engine::Animator&, float length) {
    if (auto* controller = Utils::ObjectsHelper::GetGameController<Games::Commons::GameController>())
        controller->Notify(length);
}

}  // namespace Quillfin::Animation
