/*
 * Drives the bubble's own entrance and exit through its animator, and separately hangs copies of
 * pictures from a bone. ShowPicture works without an animator but needs the bone, while Appear and
 * Disappear need only the animator.
 */
#include "game/games/commons/Bubble.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/SpriteChild.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture {

void Bubble::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_bigBubbleBone", _bigBubbleBone);
    v.Field("_appearOnCreate", _appearOnCreate);
    v.State("_animator", _animator);
}

void Bubble::Start() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    // Appear reads _animator, so this must follow the lookup.
    if (_appearOnCreate) Appear();
}

void Bubble::Appear() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(std::string(Utils::Animations::Appear));
}

void Bubble::Disappear() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(std::string(Utils::Animations::Disappear));
}

Engine::GameObject* Bubble::ShowPicture(const Engine::GameObject& picture, float ratio, bool keepRotation) {
    Engine::GameObject* bone = GetPictureParent();
    if (!bone) return nullptr;
    // A picture turned by 30 is copied at 30 with keepRotation, and at 0 without it.
    const float rotation = keepRotation ? picture.GetTransform().Rotation() : 0.0f;
    Engine::GameObject& copy = Engine::Instantiate(picture, bone->GetTransform().Position(), rotation, bone);
    // The card's picture may still be hidden by the card's own entrance: the bubble shows it whole.
    copy.SetActive(true);
    // Only the copy is scaled, so the original picture keeps its size; a picture without a
    // SpriteChild is shown unscaled.
    if (auto* sprite = copy.GetComponent<Commons::SpriteChild>()) sprite->SetSpriteScale(ratio);
    return &copy;
}

}  // namespace Quillfin::Games::TheRightPicture
