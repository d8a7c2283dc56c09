#pragma once
// Base of the 2D collider components: a shape in the object's space, an offset and a trigger (sensor) flag.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody2D;

/// A collider's outline in its object's local space (offset included, before the object's scale):
/// either a circle or one or more convex polygons (counter-clockwise).
struct ColliderShape2D {
    bool isCircle = false;
    Vec2 center{};
    float radius = 0;
    std::vector<std::vector<Vec2>> polygons;
};

/// Gives its object a physical outline. Without a Rigidbody2D on the same object the physics module drives
/// it from the Transform (see PhysicsSystem); with one, it is part of that body. Contacts and triggers are
/// reported to every component of the object; a trigger never pushes anything.
class Collider2D : public Component {
public:
    /// Shift of the shape from the object's origin, in local units (scaled and rotated with the object).
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// A trigger (sensor) reports OnTrigger* instead of OnCollision* and has no collision response.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// The Rigidbody2D on this object, or null (then the collider follows its Transform).
    Rigidbody2D* AttachedRigidbody() const;

    /// The outline in local space; empty (no polygons, no radius) when the collider has no valid shape.
    virtual ColliderShape2D LocalShape() const = 0;
    /// True when the world point lies inside the collider as placed by its Transform now.
    bool OverlapPoint(Vec2 world) const;
    /// The point of the collider nearest to `world` (the point itself when inside), in world units.
    Vec2 ClosestPoint(Vec2 world) const;
    /// The offset's position in world units.
    Vec2 WorldCenter() const;

    /// Changes whenever the shape or a flag changes, so the physics module rebuilds what it holds.
    unsigned Revision() const { return _revision; }

    void VisitFields(FieldVisitor& v) override;

protected:
    /// Subclasses call this from their setters.
    void MarkChanged() { ++_revision; }

private:
    Vec2 _offset{};
    bool _isTrigger = false;
    unsigned _revision = 0;
};

}  // namespace Engine
