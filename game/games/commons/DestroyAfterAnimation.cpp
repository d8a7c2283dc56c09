/*
 * Schedules one delayed destroy on entering the state, aimed at the animator's object, so no
 * Update is needed.
 */
#include "game/games/commons/DestroyAfterAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace Quillfin::Animation {

void DestroyAfterAnimation::OnStateEnter(Engine::Animator& animator, float length) {
    GetWorld().Destroy(animator.GetGameObject(), length);
}

}  // namespace Quillfin::Animation
