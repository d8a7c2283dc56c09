#pragma once
// Advances every active animator of a World once per frame, after the frame's sequences have run.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace Engine {

class Animator;

class AnimatorSystem : public System {
public:
    /// Each animator registers itself when enabled; a destroyed one drops out on its own.
    void Add(Animator& animator);
    /// Steps each active and enabled animator by exactly one frame (1/30 s), in registration order.
    void AfterRoutines(World& world) override;
    size_t Count() const { return _animators.size(); }

private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace Engine
