#pragma once
// A mover that glides to a point, fast at first and slowing as it nears it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons::Movement {

/// Each frame covers `_speed` per second of the remaining distance. IsMoving turns false within 0.1 of
/// the destination; IsAdjusting, which follows it, within 0.01, where the glide stops.
class MoveToPointHandler : public Engine::Component {
public:
    /// Configured glide rate (share of the remaining distance per second); scene data.
    float Speed = 5;
    /// Target, world units; the object's own position at creation.
    Engine::Vec3 Destination{};
    /// Gliding towards the destination.
    bool IsMoving = false;
    /// Finishing the last hundredth.
    bool IsAdjusting = false;

    /// Glides to `point` (world units); replaces any earlier destination.
    void MoveToPoint(Engine::Vec3 point);
    /// Changes the current glide rate (no check).
    void UpdateSpeed(float newSpeed) { _speed = newSpeed; }

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("Speed", Speed); }

protected:
    void Awake() override;
    void Update() override;

private:
    float _speed = 5;
};

}  // namespace Quillfin::Games::Commons::Movement
