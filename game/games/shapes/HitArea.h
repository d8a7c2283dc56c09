#pragma once
// The part of a shape or outline a finger can hit, scaled with its picture.
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Quillfin::Games::Shapes::Shapes {

/// Follows the scale of an object's picture on the collider of the object itself (the picture is a child,
/// the collider sits on the unscaled root). Never smaller than a child's fingertip, unless drawn smaller.
class HitArea {
public:
    /// The smallest hit area across, in reference pixels (a finger of a small child).
    static constexpr float kMinSize = 120;

    /// Multiplies the picture's scale by `ratio`: the root's circle or box collider follows.
    void Scale(Engine::GameObject& root, float ratio);

    /// The smallest hit area across in world units, through the main camera (10 units high without one).
    static float MinWorldSize();

private:
    bool _captured = false;
    float _scale = 1;
    float _radius = 0;
    Engine::Vec2 _size{};
};

}  // namespace Quillfin::Games::Shapes::Shapes
