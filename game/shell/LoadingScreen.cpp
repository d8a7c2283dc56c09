/*
 * Finds the animator on its own object in Awake; a trigger sent before that, or without an
 * animator, does nothing.
 */
#include "game/shell/LoadingScreen.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Quillfin::UI::Loading {

void LoadingScreen::Awake() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
}

void LoadingScreen::PlayAnimation(std::string_view trigger) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(std::string(trigger));
}

}  // namespace Quillfin::UI::Loading
