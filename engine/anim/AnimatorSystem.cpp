#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace Engine {

void AnimatorSystem::Add(Animator& animator) {
    for (auto& a : _animators)
        if (a.Get() == &animator) return;
    _animators.emplace_back(animator);
}

void AnimatorSystem::AfterRoutines(World&) {
    // Animators enabled by a hook during this loop join it next frame.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = _animators[i].Get(); a && a->IsActiveAndEnabled() && !a->IsDestroyPending())
            a->Advance(static_cast<float>(World::kFrameDuration));
    std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace Engine
