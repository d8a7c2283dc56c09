#pragma once
// An animator state hook that releases a character's cheer lock when its state is left.
#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Component.h"

/// On leaving its state, calls NotifyEndOfAnimation() on the animated object's GameCharacter; nothing
/// when the object has none. No fields. (Global namespace, as scene data names it.)
class NotifyGameCharacterAfterAnimation : public Engine::Component, public Engine::AnimatorStateHook {
public:
    void OnStateExit(Engine::Animator& animator) override;
};
