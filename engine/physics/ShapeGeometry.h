#pragma once
// Plane geometry of collider outlines, shared by the components and the Box2D side (internal to physics).
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace Engine::ShapeGeometry {

/// `v` turned counter-clockwise by `degrees`.
Vec2 Rotate(Vec2 v, float degrees);
/// The outline scaled per axis (circles by the larger axis), then turned and moved: local to world.
ColliderShape2D Place(const ColliderShape2D& local, Vec2 scale, float degrees, Vec2 position);
/// The outline of a collider where its Transform puts it now.
ColliderShape2D WorldShape(const Collider2D& collider);
bool Contains(const ColliderShape2D& shape, Vec2 point);
/// Nearest point of the outline (the point itself when inside); the point when the shape is empty.
Vec2 ClosestPoint(const ColliderShape2D& shape, Vec2 point);
bool IsEmpty(const ColliderShape2D& shape);
/// Signed area, positive for counter-clockwise corners.
float SignedArea(const std::vector<Vec2>& polygon);
/// Convex counter-clockwise pieces covering a simple polygon given in either winding: the outline itself
/// when convex with at most 8 corners, else triangles. Empty when the outline has fewer than three usable
/// corners or crosses itself.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace Engine::ShapeGeometry
