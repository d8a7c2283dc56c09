/*
 * Describes a rectangle as four counter-clockwise corners around the inherited offset; setting the
 * size bumps the shared revision.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace Engine {

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    MarkChanged();
}

ColliderShape2D BoxCollider2D::LocalShape() const {
    ColliderShape2D shape;
    // The negated test also catches NaN, which fails any ordered comparison, so such a size yields
    // no polygon.
    if (!(_size.x > 0 && _size.y > 0 && std::isfinite(_size.x) && std::isfinite(_size.y))) return shape;
    const Vec2 c = Offset(), h = _size * 0.5f;
    shape.center = c;
    shape.polygons.push_back(
        {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}});
    return shape;
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("_size", _size);
}

}  // namespace Engine
