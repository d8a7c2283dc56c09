#pragma once
// A sea creature of "CleanTheOil": frightened, then oily and sad, then clean and cheering, one "Next" each.
#include <string>

#include "game/games/commons/GameCharacter.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::Green::CleanTheOil {

class CleanTheOilCharacter : public Animation::GameCharacter {
public:
    /// Fires the animator's "Next".
    void TriggerNextAnimation() {
        if (Engine::Animator* animator = CharAnimator.Get())
            animator->SetTrigger(std::string(Utils::Animations::Next));
    }
};

}  // namespace Quillfin::Games::Green::CleanTheOil
