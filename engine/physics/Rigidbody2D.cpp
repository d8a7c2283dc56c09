/*
 * Collects what the game asks of a body, without calling Box2D itself; Box2D::BodySync has friend
 * access to the private state. Settings bump a revision, velocities raise a flag, and forces add
 * up in accumulators. Non-finite numbers are ignored and the previous value stays.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace Engine {

namespace {
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    ++_revision;
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    _gravityScale = scale;
    ++_revision;
}

void Rigidbody2D::SetMass(float mass) {
    // Zero is refused here, while the drags accept it. The negated comparison rejects NaN as well.
    if (!(mass > 0) || !std::isfinite(mass)) return;
    _mass = mass;
    ++_revision;
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) return;
    _linearDrag = drag;
    ++_revision;
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) return;
    _angularDrag = drag;
    ++_revision;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    ++_revision;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!Finite(velocity)) return;
    _velocity = velocity;
    // A separate flag marks the velocity as requested by the game; the revision stays as it is,
    // since no setting changed.
    _velocitySet = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    _angularVelocity = degreesPerSecond;
    _velocitySet = true;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!Finite(force)) return;
    if (mode == ForceMode2D::Impulse)
        _impulse = _impulse + force;
    else
        _force = _force + force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse)
        _angularImpulse += torque;
    else
        _torque += torque;
}

void Rigidbody2D::VisitFields(FieldVisitor& v) {
    // A visit may write the fields directly, past the setters and their range checks, so it counts
    // as a change. Velocities and pending forces are not visited.
    ++_revision;
    v.Field("_bodyType", _bodyType);
    v.Field("_gravityScale", _gravityScale);
    v.Field("_mass", _mass);
    v.Field("_linearDrag", _linearDrag);
    v.Field("_angularDrag", _angularDrag);
    v.Field("_freezeRotation", _freezeRotation);
}

}  // namespace Engine
