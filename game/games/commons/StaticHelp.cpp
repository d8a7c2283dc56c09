/*
 * Aims a timed hint: the target is stored ahead, and the routine run at the end of the timer moves
 * the hint there, shows it and rearms.
 */
#include "game/games/commons/StaticHelp.h"

#include <string>

#include "engine/core/Transform.h"

namespace Quillfin::Games::Commons::Help {

void StaticHelp::Awake() {
    Help::Awake();
    _animator = GetComponent<Engine::Animator>();
}

void StaticHelp::Start() {
    Help::Start();
    if (_animator) _animator->SetBool(std::string(AnimationBool), true);
}

void StaticHelp::UpdateTargetPosition(Engine::Vec3 position) {
    _targetPosition = {position.x + Offset.x, position.y + Offset.y, GetTransform().Position().z};
    // The flip takes effect at once, while the new position waits for the next EndOfTimerRoutine.
    if (Sprite) Sprite->SetFlipX(position.x > 0);
}

void StaticHelp::SetStaticHelp(Engine::Vec3 position, float helpWaiting, float initializationDuration) {
    SetMaxTimer(helpWaiting + initializationDuration);
    UpdateTargetPosition(position);
    // Must stay between the two SetMaxTimer calls: with 5 and 2 the timer is armed under a maximum
    // of 7, and later rounds run under 5.
    InitTimer();
    SetMaxTimer(helpWaiting);
}

Engine::Routine StaticHelp::EndOfTimerRoutine() {
    GetTransform().SetPosition(_targetPosition);
    ShowSprite(true);
    co_await Engine::Wait(AnimationWaiting);
    ShowSprite(false);
    InitTimer();
}

}  // namespace Quillfin::Games::Commons::Help
