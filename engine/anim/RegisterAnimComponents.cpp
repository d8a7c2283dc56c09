#include "engine/anim/RegisterAnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    // Scene buttons fire animations directly (a menu button that wiggles when pressed).
    registry.Method<Animator>("SetTrigger", &Animator::SetTrigger);
    registry.Method<Animator>("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace Engine
