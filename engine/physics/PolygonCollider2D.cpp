/*
 * Keeps a free outline and hands out its convex pieces, cut on demand and cached until the
 * revision moves.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Fields.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkChanged();
}

ColliderShape2D PolygonCollider2D::LocalShape() const {
    // The cached revision starts at ~0u and Revision() at 0, so the first call cuts the outline.
    // The pieces include the offset, so SetOffset must invalidate them too, which its revision
    // bump does.
    if (_triangulatedRevision != Revision()) {
        std::vector<Vec2> shifted;
        shifted.reserve(_points.size());
        for (Vec2 p : _points)
            shifted.push_back(p + Offset());
        _triangles = ShapeGeometry::ConvexPieces(std::move(shifted));
        _triangulatedRevision = Revision();
    }
    ColliderShape2D shape;
    shape.center = Offset();
    shape.polygons = _triangles;
    return shape;
}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("_points", _points);
}

}  // namespace Engine
