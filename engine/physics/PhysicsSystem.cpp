#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/box2d/BodySync.h"
#include "engine/physics/box2d/ContactTracker.h"

namespace Engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Bodies placed by their Transforms (and static or kinematic ones) touch without pushing each other: the
// solver only acts where a simulated body is involved.
class ResponseFilter final : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (!Box2D::BodySync::IsSimulated(contact->GetFixtureA()->GetBody()) &&
            !Box2D::BodySync::IsSimulated(contact->GetFixtureB()->GetBody()))
            contact->SetEnabled(false);
    }
};

}  // namespace

struct PhysicsSystem::Impl {
    explicit Impl(World& w) : world(w), physics(b2Vec2(0, -9.81f)), bodies(physics) {
        physics.SetContactListener(&filter);
    }

    World& world;
    ResponseFilter filter;
    b2World physics;  // destroyed after the records that point into it
    Box2D::BodySync bodies;
    Box2D::ContactTracker contacts;
};

PhysicsSystem::PhysicsSystem(World& world) : _impl(std::make_unique<Impl>(world)) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsSystem>() : nullptr;
}

Vec2 PhysicsSystem::Gravity() const {
    const b2Vec2 g = _impl->physics.GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return;
    _impl->physics.SetGravity({gravity.x, gravity.y});
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 world) {
    auto all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 world) {
    // Straight from the colliders and their Transforms: a query made right after a move sees the move,
    // without waiting for the next step.
    std::vector<Collider2D*> hits;
    for (Collider2D* c : _impl->world.FindObjectsOfType<Collider2D>())
        if (c->IsActiveAndEnabled() && c->OverlapPoint(world)) hits.push_back(c);
    // Nearest the viewer first; among equal depths the newest, as it is usually drawn on top.
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
        const float za = a->GetTransform().Position().z, zb = b->GetTransform().Position().z;
        if (za != zb) return za < zb;
        return a->Id() > b->Id();
    });
    return hits;
}

int PhysicsSystem::BodyCount() const {
    return _impl->bodies.BodyCount();
}

void PhysicsSystem::StepPhysics(World& world) {
    _impl->bodies.Sync(world);
    _impl->physics.Step(static_cast<float>(World::kFrameDuration), kVelocityIterations, kPositionIterations);
    _impl->bodies.WriteBack();
    _impl->contacts.Update(_impl->physics);
}

}  // namespace Engine
