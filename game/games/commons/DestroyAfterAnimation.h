#pragma once
// An animator state hook that removes its object once the state it entered has played.
#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Component.h"

namespace Quillfin::Animation {

/// On entering its state, destroys the animated object the state's length later. No fields.
class DestroyAfterAnimation : public Engine::Component, public Engine::AnimatorStateHook {
public:
    void OnStateEnter(Engine::Animator& animator, float length) override;
};

}  // namespace Quillfin::Animation
