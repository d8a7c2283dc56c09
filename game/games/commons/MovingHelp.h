#pragma once
// A hint that shows itself on a start position and glides to an end position (a piece to its goal).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/games/commons/Help.h"

namespace Quillfin::Games::Commons::Help {

/// Once armed and idle for MaxTimer: shows at the start, waits 0.5 s, glides to the end (covering 4/s of
/// the remaining distance), waits 0.5 s there, hides and arms itself again.
class MovingHelp : public Help {
public:
    /// Pause at the start position, in seconds.
    static constexpr float StartPositionWaiting = 0.5f;
    /// Pause at the end position, in seconds.
    static constexpr float EndPositionWaiting = 0.5f;
    /// Glide rate: the share of the remaining distance covered per second.
    static constexpr float Speed = 4.0f;
    /// Added to the start and end positions.
    static constexpr Engine::Vec3 Offset{0, 0, 0};

    // Positions are world positions; only x and y are kept, the depth is the hint's own. With `initTimer`
    // the timer is armed once the positions are set.
    void UpdateStartPosition(Engine::Vec3 start, bool initTimer);
    void UpdateEndPosition(Engine::Vec3 end, bool initTimer);
    void UpdateBothPositions(Engine::Vec3 start, Engine::Vec3 end, bool initTimer);
    /// Start at the object; end at the other object with its tag (the previous end when there is none).
    void UpdateStartAndEndPositions(const Engine::GameObject& start, bool initTimer);
    /// End at the object; start at the other object with its tag (the previous start when there is none).
    void UpdateEndAndStartPositions(const Engine::GameObject& end, bool initTimer);

    void InterruptTimer() override;

    /// Gliding (tests).
    bool IsMoving() const { return _move; }

protected:
    void Update() override;
    Engine::Routine EndOfTimerRoutine() override;

private:
    Engine::Routine EndPositionRoutine();
    Engine::Vec3 Placed(Engine::Vec3 position) const;

    Engine::Vec3 _startPosition{};
    Engine::Vec3 _endPosition{};
    bool _move = false;
    Engine::RoutineHandle _endPositionRoutine;
};

}  // namespace Quillfin::Games::Commons::Help
