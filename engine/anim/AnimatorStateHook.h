#pragma once
// What a component implements to be told when an animator enters or leaves one of its states.
//
//   class DestroyAfterAnimation : public Engine::Component, public Engine::AnimatorStateHook {
//       void OnStateEnter(Engine::Animator& a, float length) override {
//           GetWorld().Destroy(a.GetGameObject(), length);
//       }
//   };
//
// Attach it to a state in the controller ("hooks": ["DestroyAfterAnimation"]), in the animator's scene data
// (`_stateHooks`: [{"_state": "Disappear", "_hook": "DestroyAfterAnimation"}]) or in code
// (animator.AddStateHook("Disappear", component)).

namespace Engine {

class Animator;

class AnimatorStateHook {
public:
    virtual ~AnimatorStateHook() = default;
    /// The animator has just entered the state; `length` is the state's length in game seconds (its clip's
    /// length divided by its speed). Called once per entry, during the animation step of the frame.
    virtual void OnStateEnter(Animator&, float /*length*/) {}
    /// The animator has just left the state for another one (or re-entered it by a trigger).
    virtual void OnStateExit(Animator&) {}
};

}  // namespace Engine
