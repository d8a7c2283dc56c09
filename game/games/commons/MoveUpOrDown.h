#pragma once
// A straight vertical mover that wraps around the screen's top and bottom (or is destroyed there).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons::Movement {

/// Moves by `_speed` units per second along its direction while Move; past |y| > 9 it re-enters from the
/// edge it moves away from, or is destroyed when DestroyWhenReachMax.
class MoveUpOrDown : public Engine::Component {
public:
    enum class Direction { Up = 0, Down = 1 };

    /// Vertical wrap bound, in world units.
    static constexpr float Max = 9.0f;

    /// Moving.
    bool Move = true;
    /// Destroy instead of wrapping.
    bool DestroyWhenReachMax = false;

    Direction GetDirection() const { return _direction; }
    /// Changes the direction and re-applies the restart position and direction vector.
    void SetDirection(Direction direction);
    /// Speed in world units per second.
    float GetSpeed() const { return _speed; }
    /// Ignored unless greater than 0.
    void SetSpeed(float speed) {
        if (speed > 0) _speed = speed;
    }

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_direction", _direction);
        v.Field("_speed", _speed);
        v.Field("DestroyWhenReachMax", DestroyWhenReachMax);
        v.Field("Move", Move);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyDirection();

    Direction _direction = Direction::Down;
    float _speed = 1;
    float StartPosition = 0;
    Engine::Vec3 DirectionVector{0, -1, 0};
};

}  // namespace Quillfin::Games::Commons::Movement
