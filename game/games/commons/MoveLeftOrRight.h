#pragma once
// A straight horizontal mover that wraps around the screen's sides (or is destroyed there).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons::Movement {

/// Moves by Speed units per second along its direction while Move; past the bound it re-enters from the
/// edge it moves away from, at x = StartPosition, or is destroyed when DestroyWhenReachMax.
class MoveLeftOrRight : public Engine::Component {
public:
    enum class Direction { Left = 0, Right = 1 };

    /// Horizontal wrap bound, in world units.
    static constexpr float Max = 17.0f;

    /// Moving.
    bool Move = true;
    /// Current speed in world units per second; set from `_speed` at creation.
    float Speed = 1;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_direction", _direction);
        v.Field("_speed", _speed);
        v.Field("DestroyWhenReachMax", DestroyWhenReachMax);
        v.Field("Move", Move);
    }

    /// Destroy instead of wrapping.
    bool DestroyWhenReachMax = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Past the bound: |x| > 17.
    virtual bool ReachedMax();

    Direction _direction = Direction::Left;
    float _speed = 1;
    /// x where a wrapped object restarts.
    float StartPosition = 0;
    /// (-1, 0, 0) for Left, (1, 0, 0) for Right.
    Engine::Vec3 DirectionVector{-1, 0, 0};
};

}  // namespace Quillfin::Games::Commons::Movement
