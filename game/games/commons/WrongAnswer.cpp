/*
 * Pairs an animator trigger with a sound. Start has to fetch the animator before Play can fire the
 * trigger; without one the sound still plays.
 */
#include "game/games/commons/WrongAnswer.h"

#include <string>

#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Animation {

namespace {

void Fire(const Engine::Ref<Engine::Animator>& animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(std::string(trigger));
}

}  // namespace

void WrongAnswer::Start() {
    _animator = GetComponent<Engine::Animator>();
}

void WrongAnswer::Play() {
    Fire(_animator, Utils::Animations::WrongAnswer);
    Games::Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::WrongAnswer);
}

}  // namespace Quillfin::Animation
