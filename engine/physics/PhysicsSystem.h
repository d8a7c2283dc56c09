#pragma once
// The 2D physics of a World: Box2D behind this interface, contacts delivered after each step, point queries.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace Engine {

class World;
class Collider2D;

/// One per World, holding the physics of the objects alive in it (the active scene and the persistent ones).
///
/// The step, once per frame (StepPhysics, before Update), is:
///   1. sync: bodies are made for new active colliders and removed for disabled or destroyed ones; a changed
///      shape is rebuilt; every body whose Transform was moved since the last step is moved there;
///   2. one Box2D step of 1/30 s (8 velocity and 3 position iterations);
///   3. dynamic and kinematic bodies write their pose to their Transform;
///   4. the contact list is read: pairs that began touching get Enter, every touching pair (new ones too)
///      gets Stay, pairs that stopped (or lost a collider) get Exit; OnTrigger* when either is a trigger,
///      OnCollision* otherwise; to every active and enabled component of both objects.
///
/// Body mapping: a collider whose object has a Rigidbody2D is a fixture of that body. A collider without one
/// gets its own dynamic body with no gravity that never sleeps and is placed from its Transform each step
/// (with a very large mass so real bodies bounce off it as off a wall). Box2D makes contacts only where one
/// side is dynamic and awake, so this is what lets a dragged piece and a goal, neither with a Rigidbody2D,
/// report their contacts. Two Transform-driven bodies touch without pushing each other.
class PhysicsSystem final : public System {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The physics of World::Current(), or null.
    static PhysicsSystem* Current();

    /// World gravity in units per second squared; (0, -9.81) by default.
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    /// The collider containing the world point that is nearest the viewer (smallest z of its object; among
    /// equal depths the one made last), or null. Triggers count. Reflects the Transforms as they are now.
    Collider2D* OverlapPoint(Vec2 world);
    /// Every collider containing the point, nearest the viewer first (same order as OverlapPoint).
    std::vector<Collider2D*> OverlapPointAll(Vec2 world);

    /// Number of Box2D bodies alive (tests and diagnostics).
    int BodyCount() const;

    void StepPhysics(World& world) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
