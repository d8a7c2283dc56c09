#pragma once
// A collider with a free outline.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A simple polygon (convex or not) given by its corners in local units, in either winding, shifted by the
/// offset. It is split into triangles for the physics; an outline with fewer than three usable corners, or
/// that crosses itself, gives no shape.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    ColliderShape2D LocalShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    // Triangulation is costly; it is redone only when the outline changes.
    mutable std::vector<std::vector<Vec2>> _triangles;
    mutable unsigned _triangulatedRevision = ~0u;
};

}  // namespace Engine
