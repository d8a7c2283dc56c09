#pragma once
// Position, rotation about z and scale of a GameObject, relative to its parent.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

/// Every GameObject has exactly one Transform. Rotation is in degrees about z, counter-clockwise.
/// A child follows its parent: its world values are its local ones composed with the parent's.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return _owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    /// World-space position (world units).
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// World rotation in degrees.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Product of the scales up the parent chain (exact for uniform scales).
    Vec3 LossyScale() const;

    /// Maps a point from this transform's local space to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Parent or null. Reparenting keeps the world position when keepWorld is true.
    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* Child(int index) const;
    int SiblingIndex() const;
    /// The topmost ancestor (itself for a root).
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    GameObject& _owner;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Engine
