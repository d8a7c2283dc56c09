#pragma once
// Keeps Box2D bodies and fixtures in step with the scene's colliders, rigid bodies and Transforms.
// Internal to the physics module: the only place besides ContactTracker that sees Box2D types.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
class World;
}

namespace Engine::Box2D {

struct BodyRecord;

/// What Box2D holds for one collider; fixtures point back here through their user data.
struct ColliderRecord {
    Ref<Collider2D> collider;
    Ref<GameObject> object;
    std::uint64_t id = 0;
    bool trigger = false;
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    unsigned revision = ~0u;  // of the collider when its fixtures were built
    Vec2 scale{};             // the lossy scale they were built at
    bool seen = false;
};

/// One Box2D body per object with colliders or a rigid body.
struct BodyRecord {
    b2Body* body = nullptr;
    Ref<GameObject> object;
    Ref<Rigidbody2D> rigidbody;     // none: the body is driven by its Transform
    std::uint64_t rigidbodyId = 0;  // 0 for a Transform-driven body
    Vec2 position{};                // the pose last taken from or written to the Transform
    float degrees = 0;
    unsigned rigidbodyRevision = ~0u;
    bool massDirty = true;
    bool seen = false;

    bool TransformDriven() const { return rigidbodyId == 0; }
};

class BodySync {
public:
    explicit BodySync(b2World& world) : _world(world) {}

    /// Creates, rebuilds and removes bodies and fixtures, moves bodies to moved Transforms and applies what
    /// the rigid bodies were asked since the last step.
    void Sync(World& world);
    /// After a step: simulated bodies write their pose to their Transform; rigid bodies learn their velocity.
    void WriteBack();

    /// The collider record behind a fixture.
    static ColliderRecord* RecordOf(b2Fixture* fixture);
    /// True for a body the simulation moves (a dynamic rigid body), false for static, kinematic and
    /// Transform-driven ones.
    static bool IsSimulated(b2Body* body);
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

private:
    BodyRecord& BodyFor(GameObject& object, Rigidbody2D* rigidbody);
    void DestroyBody(std::uint64_t objectId);
    void BuildFixtures(ColliderRecord& record, Collider2D& collider, Vec2 scale);
    void DestroyFixtures(ColliderRecord& record);
    void ApplySettings(BodyRecord& record, Rigidbody2D& rb);
    void ApplyMotion(BodyRecord& record, Rigidbody2D& rb);
    void ApplyMass(BodyRecord& record);
    void PlaceFromTransform(BodyRecord& record);

    b2World& _world;
    std::unordered_map<std::uint64_t, std::unique_ptr<ColliderRecord>> _colliders;  // by collider id
    std::unordered_map<std::uint64_t, std::unique_ptr<BodyRecord>> _bodies;         // by object id
};

}  // namespace Engine::Box2D
