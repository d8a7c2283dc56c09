#pragma once
// Everything that rises in the bubble game: it moves along its own up axis and reports when it leaves the
// play area.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quillfin::Games::ExplodeBubbles {

class BubbleElement : public Engine::Component {
public:
    /// Horizontal bound of the play area (±, world units).
    static constexpr float XLimit = 13.0f;
    /// Horizontal range of the starting points (±).
    static constexpr float XMax = 6.0f;
    /// Vertical bound (±); elements start at -YLimit.
    static constexpr float YLimit = 9.0f;
    static constexpr float ZPosition = 0.0f;

    /// A starting point: a random x in [-XMax, XMax], at the bottom bound.
    static Engine::Vec3 GetRandomPosition();

    virtual float MaxSpeed() const = 0;
    virtual float MinSpeed() const = 0;
    /// Units per second along the element's own up axis.
    float Speed() const { return _speed; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Update() override;
    virtual void ActionIfOutOfBounds() = 0;
    /// A random speed in [MinSpeed, MaxSpeed].
    float GetRandomSpeed() const;

    float _speed = 0;
};

}  // namespace Quillfin::Games::ExplodeBubbles
