#pragma once
// Thin wrappers that let scenes and games fire an object's shared animator triggers by name.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Animation {

/// "Appear", "Disappear" and the "Blink" flag on the object's animator (taken at start-up; none: nothing).
class BlinkNDisappear : public Engine::Component {
public:
    void Appear();
    void Disappear();
    /// Sets the animator flag "Blink".
    void Blink(bool blink);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

/// Fires "Move"; at start-up already when `_alwaysAnimate`.
class MoveAnimation : public Engine::Component {
public:
    void PlayMoveAnimation();

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_alwaysAnimate", _alwaysAnimate); }

protected:
    void Start() override;

private:
    bool _alwaysAnimate = false;
    Engine::Ref<Engine::Animator> _animator;
};

/// Fires "WrongAnswer" and plays the wrong-answer sound.
class WrongAnswer : public Engine::Component {
public:
    void Play();

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::Animation
