/*
 * Looks up the object's animator at start and fires its move trigger on request; without an
 * animator a request does nothing.
 */
#include "game/games/commons/MoveAnimation.h"

#include <string>

#include "game/shell/Animations.h"

namespace Quillfin::Animation {

namespace {

void Fire(const Engine::Ref<Engine::Animator>& animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(std::string(trigger));
}

}  // namespace

void MoveAnimation::Start() {
    _animator = GetComponent<Engine::Animator>();
    // Must follow the lookup, since Fire skips an empty reference.
    if (_alwaysAnimate) PlayMoveAnimation();
}

void MoveAnimation::PlayMoveAnimation() {
    Fire(_animator, Utils::Animations::Move);
}

}  // namespace Quillfin::Animation
