#pragma once
// A hint that travels once along a list of points on request (the line to draw).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillfin::Games::Commons::Help {

/// Shows itself on the first point, waits 0.5 s, glides segment by segment (each segment starting exactly
/// on its first point), then pauses 0.5 s on the last point and hides.
class PathHelp : public Engine::Component {
public:
    /// Pause before the first segment and at the end, in seconds.
    static constexpr float OnPointWaiting = 0.5f;
    /// Glide rate: the share of the remaining distance covered per second.
    static constexpr float Speed = 4.0f;

    /// Starts travelling along a copy of `points` (world units); fewer than two points do nothing.
    void ShowPath(const std::vector<Engine::Vec3>& points);
    /// Stops travelling and hides, after 0.5 s when `wait`.
    void ResetPath(bool wait);

    /// Travelling (tests).
    bool IsMoving() const { return _move; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Routine ShowPathRoutine(std::vector<Engine::Vec3> points);
    Engine::Routine EndPathRoutine(bool wait);
    void NextSegment();
    void ShowSprite(bool show);

    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Vec3 _endPosition{};
    bool _move = false;
    std::vector<Engine::Vec3> _points;
    int _currentPoint = -1;
    Engine::RoutineHandle _showPathRoutine;
    Engine::RoutineHandle _endPathRoutine;
};

}  // namespace Quillfin::Games::Commons::Help
