/*
 * Describes a circle by the inherited offset and a radius; setting the radius bumps the shared
 * revision.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

ColliderShape2D CircleCollider2D::LocalShape() const {
    ColliderShape2D shape;
    shape.isCircle = true;
    shape.center = Offset();
    // Zero stands for no shape: ShapeGeometry::IsEmpty and Contains both require a radius above 0.
    shape.radius = (_radius > 0 && std::isfinite(_radius)) ? _radius : 0;
    return shape;
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("_radius", _radius);
}

}  // namespace Engine
