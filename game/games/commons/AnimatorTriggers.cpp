/*
 * Each component looks up its object's animator once in Start and keeps it; its public methods
 * then turn a call into a trigger or flag on that animator. Calls made before Start, or on an
 * object without an animator, leave the animation alone.
 */
#include "game/games/commons/AnimatorTriggers.h"

#include <string>

#include "game/games/commons/GameAudio.h"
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

void MoveAnimation::Start() {
    _animator = GetComponent<Engine::Animator>();
    // The animator must be fetched first, or this call would find an empty Ref and do nothing.
    if (_alwaysAnimate) PlayMoveAnimation();
}

void MoveAnimation::PlayMoveAnimation() {
    Fire(_animator, Utils::Animations::Move);
}

void WrongAnswer::Start() {
    _animator = GetComponent<Engine::Animator>();
}

void WrongAnswer::Play() {
    Fire(_animator, Utils::Animations::WrongAnswer);
    // Outside the animator check, so the sound is requested even when the object has no animator.
    Games::Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::WrongAnswer);
}

}  // namespace Quillfin::Animation
