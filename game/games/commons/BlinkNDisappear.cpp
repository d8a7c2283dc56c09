/*
 * Start fetches the animator that the three public methods act on; until then, or without one,
 * they do nothing. Appear and Disappear share the null check in Fire, while Blink makes its own
 * because it sets a flag.
 */
#include "game/games/commons/BlinkNDisappear.h"

#include <string>

#include "game/shell/Animations.h"

namespace Quillfin::Animation {

namespace {

void Fire(const Engine::Ref<Engine::Animator>& animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(std::string(trigger));
}

}  // namespace

void BlinkNDisappear::Start() {
    _animator = GetComponent<Engine::Animator>();
}

void BlinkNDisappear::Appear() {
    Fire(_animator, Utils::Animations::Appear);
}

void BlinkNDisappear::Disappear() {
    Fire(_animator, Utils::Animations::Disappear);
}

void BlinkNDisappear::Blink(bool blink) {
    if (_animator) _animator->SetBool(std::string(Utils::Animations::Blink), blink);
}

}  // namespace Quillfin::Animation
