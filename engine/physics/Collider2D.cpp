/*
 * Keeps the offset, trigger flag and revision counter that concrete colliders share, and answers
 * point queries by building the world shape afresh from LocalShape and the current Transform.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Fields.h"

namespace Engine {

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    MarkChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    MarkChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return GetGameObject().GetComponent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    return ShapeGeometry::Contains(ShapeGeometry::WorldShape(*this), world);
}

// An empty shape returns the query point unchanged, so that result alone does not prove the point
// is inside.
Vec2 Collider2D::ClosestPoint(Vec2 world) const {
    return ShapeGeometry::ClosestPoint(ShapeGeometry::WorldShape(*this), world);
}

Vec2 Collider2D::WorldCenter() const {
    return GetTransform().TransformPoint({_offset.x, _offset.y, 0}).XY();
}

// Subclasses call this before visiting their own fields, so the one bump covers those too.
void Collider2D::VisitFields(FieldVisitor& v) {
    // Loading writes the members directly; counting every visit as a change keeps the body in step.
    MarkChanged();
    v.Field("_offset", _offset);
    v.Field("_isTrigger", _isTrigger);
}

}  // namespace Engine
