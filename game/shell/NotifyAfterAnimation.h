#pragma once
// An animator state hook that reports the loading screen's feature once its state has played.
#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Component.h"

namespace Quillfin::Animation {

/// Named in a controller's state ("hooks": ["NotifyAfterAnimation"]); on entering the state it reports
/// "LoadingScreen" to the loading screen the state's length later. No fields.
class NotifyAfterAnimation : public Engine::Component, public Engine::AnimatorStateHook {
public:
    void OnStateEnter(Engine::Animator& animator, float length) override;
};

}  // namespace Quillfin::Animation
