#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

struct PhysicsSystem::Impl {
    explicit Impl(World& w) : world(w) {}
    World& world;
    Vec2 gravity{0, -9.81f};
};

PhysicsSystem::PhysicsSystem(World& world) : _impl(std::make_unique<Impl>(world)) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsSystem>() : nullptr;
}

Vec2 PhysicsSystem::Gravity() const {
    return _impl->gravity;
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    _impl->gravity = gravity;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 world) {
    auto all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 world) {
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
    return 0;
}

void PhysicsSystem::StepPhysics(World&) {}

}  // namespace Engine
