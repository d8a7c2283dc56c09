#pragma once
// Lets scenes and games fire an object's "Appear" and "Disappear" and switch its "Blink" flag.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

}  // namespace Quillfin::Animation
