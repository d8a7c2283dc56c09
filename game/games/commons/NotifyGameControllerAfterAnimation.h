#pragma once
// An animator state hook that lets the scene's game controller wait out the state it entered.
#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Component.h"

namespace Quillfin::Animation {

/// On entering its state, starts the game controller's NotifyRoutine with the state's length; nothing in a
/// scene without a game controller. No fields.
class NotifyGameControllerAfterAnimation : public Engine::Component, public Engine::AnimatorStateHook {
public:
    void OnStateEnter(Engine::Animator& animator, float length) override;
};

}  // namespace Quillfin::Animation
