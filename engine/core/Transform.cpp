/*
 * Composes local position, rotation and scale up the parent chain. Nothing is cached: a world
 * value is worked out again on each read, so a change to a parent shows at once in its children.
 * Position and TransformPoint call each other one level higher until they reach a root. The
 * setters go the other way and turn a world value into a local one. SetParent keeps both ends of
 * the link in step, the child's parent pointer and the parent's child list.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scale, then turn, then move. With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes
// (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 scale = LossyScale();
    const Vec2 scaled{local.x * scale.x, local.y * scale.y};
    const Vec2 turned = Rotate(scaled, Rotation());
    const Vec3 origin = Position();
    return {origin.x + turned.x, origin.y + turned.y, origin.z + local.z * scale.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 origin = Position();
    const Vec3 scale = LossyScale();
    const Vec2 unturned = Rotate({world.x - origin.x, world.y - origin.y}, -Rotation());
    // An axis scaled to zero has no inverse; it maps to 0 instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(unturned.x, scale.x), safeDiv(unturned.y, scale.y), safeDiv(world.z - origin.z, scale.z)};
}

Vec3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees) {
    _localRotation = _parent ? degrees - _parent->Rotation() : degrees;
}

Vec3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    const Vec3 p = _parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    // A transform can never become its own ancestor.
    for (Transform* t = parent; t; t = t->_parent)
        if (t == this) return;
    // World values are read before the link changes, since they depend on the old parent.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (_parent) {
            const Vec3 ps = _parent->LossyScale();
            auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
            // World scale 2 under a parent of scale 4 gives local scale 0.5.
            _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                           safeDiv(worldScale.z, ps.z)};
        } else {
            _localScale = worldScale;
        }
    }
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace Engine
