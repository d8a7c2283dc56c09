/*
 * Switches one boolean on the animator and reads it back from there, so the blinking state is held
 * by the animator and not by this component.
 */
#include "game/shell/BlinkButton.h"

#include <string>

namespace Quillfin::UI {

void BlinkButton::Blink(bool blink) {
    Engine::Animator* animator = _animator.Get();
    if (!animator || !animator->IsActiveAndEnabled()) return;
    animator->SetBool(std::string(BlinkAnimation), blink);
}

bool BlinkButton::IsBlinking() const {
    const Engine::Animator* animator = _animator.Get();
    return animator && animator->GetBool(std::string(BlinkAnimation));
}

}  // namespace Quillfin::UI
