#include "engine/physics/box2d/BodySync.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/ShapeGeometry.h"

namespace Engine::Box2D {

namespace {

// A Transform-driven body is dynamic (Box2D makes contacts only where one side is), so that real bodies
// bounce off it as off a wall it gets a mass no game body comes near.
constexpr float kDrivenMass = 1e6f;
constexpr float kRadiansToDegrees = 1.0f / kDegToRad;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Box2D asserts on polygons whose corners weld together or whose area vanishes; such pieces are left out.
bool UsablePolygon(const std::vector<Vec2>& poly) {
    if (poly.size() < 3 || poly.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    for (Vec2 p : poly)
        if (!Finite(p)) return false;
    if (ShapeGeometry::SignedArea(poly) < 1e-5f) return false;
    for (size_t i = 0; i < poly.size(); ++i)
        for (size_t j = i + 1; j < poly.size(); ++j)
            if ((poly[i] - poly[j]).Length() < 4 * b2_linearSlop) return false;
    return true;
}

}  // namespace

ColliderRecord* BodySync::RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

bool BodySync::IsSimulated(b2Body* body) {
    auto* record = reinterpret_cast<const BodyRecord*>(body->GetUserData().pointer);
    return body->GetType() == b2_dynamicBody && record && !record->TransformDriven();
}

void BodySync::Sync(World& world) {
    for (auto& [id, r] : _colliders)
        r->seen = false;
    for (auto& [id, b] : _bodies)
        b->seen = false;

    // Rigid bodies first, so a collider finds its object's body of the right kind.
    for (Rigidbody2D* rb : world.FindObjectsOfType<Rigidbody2D>()) {
        if (!rb->IsActiveAndEnabled()) continue;
        BodyRecord& body = BodyFor(rb->GetGameObject(), rb);
        body.seen = true;
        ApplySettings(body, *rb);
    }

    for (Collider2D* collider : world.FindObjectsOfType<Collider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        GameObject& object = collider->GetGameObject();
        Rigidbody2D* rb = object.GetComponent<Rigidbody2D>();
        if (rb && !rb->IsActiveAndEnabled()) rb = nullptr;
        BodyRecord& body = BodyFor(object, rb);
        body.seen = true;

        auto& slot = _colliders[collider->Id()];
        if (!slot) {
            slot = std::make_unique<ColliderRecord>();
            slot->collider = collider;
            slot->object = &object;
            slot->id = collider->Id();
        }
        ColliderRecord& record = *slot;
        record.seen = true;
        const Vec3 s = collider->GetTransform().LossyScale();
        const Vec2 scale{s.x, s.y};
        if (record.body != &body || record.revision != collider->Revision() || !(record.scale == scale)) {
            DestroyFixtures(record);
            record.body = &body;
            BuildFixtures(record, *collider, scale);
            body.massDirty = true;
        }
    }

    // Colliders disabled, deactivated or destroyed since the last sync lose their fixtures; their contacts
    // vanish with them, which the contact tracker reports as exits.
    for (auto it = _colliders.begin(); it != _colliders.end();) {
        if (!it->second->seen) {
            DestroyFixtures(*it->second);
            if (it->second->body) it->second->body->massDirty = true;
            it = _colliders.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _bodies.begin(); it != _bodies.end();) {
        if (!it->second->seen) {
            const std::uint64_t id = it->first;
            ++it;
            DestroyBody(id);
        } else {
            ++it;
        }
    }

    for (auto& [id, body] : _bodies) {
        if (body->massDirty) ApplyMass(*body);
        PlaceFromTransform(*body);
        // Motion last: an impulse needs the mass of the fixtures just built.
        if (Rigidbody2D* rb = body->rigidbody.Get()) ApplyMotion(*body, *rb);
    }
}

BodyRecord& BodySync::BodyFor(GameObject& object, Rigidbody2D* rigidbody) {
    const std::uint64_t rbId = rigidbody ? rigidbody->Id() : 0;
    auto it = _bodies.find(object.Id());
    if (it != _bodies.end()) {
        if (it->second->rigidbodyId == rbId) return *it->second;
        // A rigid body came or went: the object's body changes kind and its fixtures are rebuilt.
        DestroyBody(object.Id());
    }
    auto record = std::make_unique<BodyRecord>();
    record->object = &object;
    record->rigidbody = rigidbody;
    record->rigidbodyId = rbId;

    const Transform& t = object.GetTransform();
    const Vec2 position = t.Position().XY();
    const float degrees = t.Rotation();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    if (Finite(position) && std::isfinite(degrees)) {
        def.position.Set(position.x, position.y);
        def.angle = degrees * kDegToRad;
    }
    if (!rigidbody) {
        def.gravityScale = 0;
        def.allowSleep = false;
        def.fixedRotation = true;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    record->body = _world.CreateBody(&def);
    record->position = position;
    record->degrees = degrees;
    BodyRecord& ref = *record;
    _bodies[object.Id()] = std::move(record);
    return ref;
}

void BodySync::DestroyBody(std::uint64_t objectId) {
    auto it = _bodies.find(objectId);
    if (it == _bodies.end()) return;
    BodyRecord* body = it->second.get();
    for (auto& [id, r] : _colliders)
        if (r->body == body) {
            r->fixtures.clear();  // destroyed with the body
            r->body = nullptr;
            r->revision = ~0u;
        }
    _world.DestroyBody(body->body);
    _bodies.erase(it);
}

void BodySync::BuildFixtures(ColliderRecord& record, Collider2D& collider, Vec2 scale) {
    record.revision = collider.Revision();
    record.scale = scale;
    record.trigger = collider.IsTrigger();
    if (!Finite(scale)) return;
    // Fixtures live in the body's frame: scaled here, turned and moved by the body's pose.
    const ColliderShape2D shape = ShapeGeometry::Place(collider.LocalShape(), scale, 0, {0, 0});
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = record.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    if (shape.isCircle) {
        if (!(shape.radius > 0) || !std::isfinite(shape.radius) || !Finite(shape.center)) return;
        b2CircleShape circle;
        circle.m_p.Set(shape.center.x, shape.center.y);
        circle.m_radius = shape.radius;
        def.shape = &circle;
        record.fixtures.push_back(record.body->body->CreateFixture(&def));
        return;
    }
    for (const auto& poly : shape.polygons) {
        if (!UsablePolygon(poly)) continue;
        b2Vec2 corners[b2_maxPolygonVertices];
        for (size_t i = 0; i < poly.size(); ++i)
            corners[i].Set(poly[i].x, poly[i].y);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int32>(poly.size()));
        def.shape = &polygon;
        record.fixtures.push_back(record.body->body->CreateFixture(&def));
    }
}

void BodySync::DestroyFixtures(ColliderRecord& record) {
    if (record.body)
        for (b2Fixture* f : record.fixtures)
            record.body->body->DestroyFixture(f);
    record.fixtures.clear();
}

void BodySync::ApplySettings(BodyRecord& record, Rigidbody2D& rb) {
    if (record.rigidbodyRevision == rb._revision) return;
    record.rigidbodyRevision = rb._revision;
    b2Body* body = record.body;
    body->SetType(BodyTypeOf(rb._bodyType));
    body->SetGravityScale(rb._gravityScale);
    // Scene data bypasses the setters' checks; negative drag would speed bodies up.
    body->SetLinearDamping(std::max(0.0f, rb._linearDrag));
    body->SetAngularDamping(std::max(0.0f, rb._angularDrag));
    body->SetFixedRotation(rb._freezeRotation);
    record.massDirty = true;
}

void BodySync::ApplyMotion(BodyRecord& record, Rigidbody2D& rb) {
    b2Body* body = record.body;
    if (rb._velocitySet) {
        body->SetLinearVelocity({rb._velocity.x, rb._velocity.y});
        body->SetAngularVelocity(rb._angularVelocity * kDegToRad);
        rb._velocitySet = false;
    }
    // Box2D ignores forces on static and kinematic bodies, as the component promises.
    if (!(rb._force == Vec2{})) body->ApplyForceToCenter({rb._force.x, rb._force.y}, true);
    if (!(rb._impulse == Vec2{})) body->ApplyLinearImpulseToCenter({rb._impulse.x, rb._impulse.y}, true);
    if (rb._torque != 0) body->ApplyTorque(rb._torque, true);
    if (rb._angularImpulse != 0) body->ApplyAngularImpulse(rb._angularImpulse, true);
    rb._force = rb._impulse = {};
    rb._torque = rb._angularImpulse = 0;
}

void BodySync::ApplyMass(BodyRecord& record) {
    record.massDirty = false;
    b2Body* body = record.body;
    if (body->GetType() != b2_dynamicBody) return;
    float mass = kDrivenMass;
    if (!record.TransformDriven()) mass = record.rigidbody->_mass > 0 ? record.rigidbody->_mass : 1.0f;
    // The fixtures (density 1) give the centre and the inertia's shape; the mass scales them.
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0) {
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = mass * 0.5f;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

void BodySync::PlaceFromTransform(BodyRecord& record) {
    GameObject* object = record.object.Get();
    if (!object) return;
    const Transform& t = object->GetTransform();
    const Vec2 position = t.Position().XY();
    const float degrees = t.Rotation();
    if (!Finite(position) || !std::isfinite(degrees)) return;  // Box2D asserts on such a pose
    b2Body* body = record.body;
    if (record.TransformDriven()) {
        // Placed where its Transform says on every step; it moves only by being moved.
        body->SetLinearVelocity({0, 0});
        body->SetAngularVelocity(0);
        const b2Vec2 p = body->GetPosition();
        if (p.x != position.x || p.y != position.y || body->GetAngle() != degrees * kDegToRad)
            body->SetTransform({position.x, position.y}, degrees * kDegToRad);
    } else if (!(position == record.position) || degrees != record.degrees) {
        // Game code moved the object: teleport the body and let it simulate from there.
        body->SetTransform({position.x, position.y}, degrees * kDegToRad);
        body->SetAwake(true);
    }
    record.position = position;
    record.degrees = degrees;
}

void BodySync::WriteBack() {
    for (auto& [id, record] : _bodies) {
        if (record->TransformDriven()) continue;
        Rigidbody2D* rb = record->rigidbody.Get();
        GameObject* object = record->object.Get();
        if (!rb || !object) continue;
        b2Body* body = record->body;
        rb->_velocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
        rb->_angularVelocity = body->GetAngularVelocity() * kRadiansToDegrees;
        rb->_awake = body->IsAwake();
        if (body->GetType() == b2_staticBody) continue;
        Transform& t = object->GetTransform();
        const b2Vec2 p = body->GetPosition();
        t.SetPosition({p.x, p.y, t.Position().z});
        if (!body->IsFixedRotation() || body->GetAngularVelocity() != 0)
            t.SetRotation(body->GetAngle() * kRadiansToDegrees);
        // Read back what the Transform holds, so rounding through parents is not taken for a move.
        record->position = t.Position().XY();
        record->degrees = t.Rotation();
    }
}

}  // namespace Engine::Box2D
