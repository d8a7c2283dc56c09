#pragma once
// A round collider.
#include "engine/physics/Collider2D.h"

namespace Engine {

/// A circle centred on the offset. With an uneven scale the radius follows the larger of the two axes.
class CircleCollider2D : public Collider2D {
public:
    /// Radius in local units; 0.5 by default. Zero or negative gives no shape.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape2D LocalShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
