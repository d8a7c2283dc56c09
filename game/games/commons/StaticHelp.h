#pragma once
// A hint that shows itself at a target (the card or spot to touch) for three seconds.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "game/games/commons/Help.h"

namespace Quillfin::Games::Commons::Help {

/// Once armed and idle for MaxTimer: shows at the target for 3 s, hides and arms itself again. Mirrored
/// when the target is on the right half of the screen (x > 0), so the hand points inwards.
class StaticHelp : public Help {
public:
    /// Animator flag set at start-up.
    static constexpr std::string_view AnimationBool = "show";
    /// How long the hint stays visible, in seconds.
    static constexpr float AnimationWaiting = 3.0f;
    /// Added to the target position.
    static constexpr Engine::Vec3 Offset{0, -0.3f, 0};

    /// Aims at `position` (world units; the depth stays the hint's own).
    void UpdateTargetPosition(Engine::Vec3 position);
    /// Aims at `position` and arms the timer: the first hint comes after helpWaiting +
    /// initializationDuration seconds of idleness, the later ones after helpWaiting alone.
    void SetStaticHelp(Engine::Vec3 position, float helpWaiting, float initializationDuration);

protected:
    void Awake() override;
    void Start() override;
    Engine::Routine EndOfTimerRoutine() override;

private:
    Engine::Vec3 _targetPosition{};
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::Games::Commons::Help
