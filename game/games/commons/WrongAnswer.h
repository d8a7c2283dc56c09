#pragma once
// An object's "wrong answer" shake with its sound.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillfin::Animation {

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
