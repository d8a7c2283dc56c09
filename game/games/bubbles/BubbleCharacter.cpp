/*
 * Sends a character across the play area again and again: the start and each crossing of a bound
 * give it a new place at the bottom and a new speed.
 */
#include "game/games/bubbles/BubbleCharacter.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"

namespace Quillfin::Games::ExplodeBubbles {

void BubbleCharacter::VisitFields(Engine::FieldVisitor& v) {
    BubbleElement::VisitFields(v);
    v.State("_animator", _animator);
}

void BubbleCharacter::Start() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    Restart();
}

void BubbleCharacter::Restart() {
    GetTransform().SetPosition(GetRandomPosition());
    _speed = GetRandomSpeed();
}

void BubbleCharacter::OnPointerDown(const Engine::PointerEventData&) {
    // Without an animator the touch still plays its sound.
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Happy");
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleTouch);
}

}  // namespace Quillfin::Games::ExplodeBubbles
