#pragma once
// What a contact or trigger event tells each of the two objects about the other.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

/// Passed to OnCollisionEnter2D/Stay/Exit and OnTriggerEnter2D/Stay/Exit of every component of both objects.
/// The references read as none when the other side has been destroyed (an exit caused by destruction).
struct Collision2D {
    /// The other object and its collider.
    Ref<GameObject> other;
    Ref<Collider2D> otherCollider;
    /// The receiving object's own collider.
    Ref<Collider2D> collider;
    /// A point of the contact in world units; for triggers the centre of the two shapes' overlap box.
    Vec2 point{};
    /// Unit normal from the receiver towards the other (zero for triggers).
    Vec2 normal{};
    /// Velocity of the other relative to the receiver, in world units per second.
    Vec2 relativeVelocity{};
};

}  // namespace Engine
