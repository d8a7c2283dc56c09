/*
 * Turns touches and game calls into animator triggers, with a sound where asked. Two flags steer
 * it: _gameOver lets touches through, and _animating holds back locked cheers until
 * NotifyEndOfAnimation.
 */
#include "game/games/commons/GameCharacter.h"

#include <string>

#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Animation {

void GameCharacter::Awake() {
    CharAnimator = GetComponent<Engine::Animator>();
}

// Drops a lock left from before the object was disabled, which could otherwise go on blocking
// locked cheers.
void GameCharacter::OnEnable() {
    _animating = false;
}

// Overwrites _gameOver, so an EndGame call counts only after Start.
void GameCharacter::Start() {
    _gameOver = _alwaysAnimate;
}

void GameCharacter::OnPointerDown() {
    if (!_gameOver) return;
    if (_lockOnAnimation)
        TriggerHappyAnimationWithLock(true);
    else
        TriggerHappyAnimation(true);
}

void GameCharacter::Fire(std::string_view trigger) {
    if (CharAnimator) CharAnimator->SetTrigger(std::string(trigger));
}

void GameCharacter::TriggerHappyAnimation() {
    TriggerHappyAnimation(false);
}

void GameCharacter::TriggerHappyAnimation(bool soundEffect) {
    Fire(Utils::Animations::Happy);
    if (soundEffect) Games::Commons::GameAudio::PlaySceneAudio(_audioToPlay);
}

// The unlocked overloads neither check nor take this lock.
void GameCharacter::TriggerHappyAnimationWithLock(bool soundEffect) {
    if (_animating) return;
    _animating = true;
    TriggerHappyAnimation(soundEffect);
}

void GameCharacter::NotifyEndOfAnimation() {
    _animating = false;
}

void GameCharacter::TriggerSadAnimation() {
    Fire(Utils::Animations::Sad);
}

void GameCharacter::EndGame() {
    _gameOver = true;
}

}  // namespace Quillfin::Animation
