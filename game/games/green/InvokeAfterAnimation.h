#pragma once
// An animator state hook of the "CleanTheOil" opening: once its state has played, it calls an operation of
// the scene's game controller by name.
#include <string>

#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quillfin::Games::Green::CleanTheOil {

/// `_methodToInvoke` is "SpillOil" or "OilDown"; another name is reported once and ignored.
class InvokeAfterAnimation : public Engine::Component, public Engine::AnimatorStateHook {
public:
    void OnStateEnter(Engine::Animator& animator, float length) override;

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Calls the operation now (the delay is over).
    void Invoke();

private:
    Engine::Routine InvokeRoutine(float delay);

    std::string _methodToInvoke;
};

}  // namespace Quillfin::Games::Green::CleanTheOil
