#pragma once
// Lets scenes and games fire an object's "Move" animation, at start-up if asked.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Animation {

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

}  // namespace Quillfin::Animation
