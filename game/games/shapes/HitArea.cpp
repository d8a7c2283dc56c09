#include "game/games/shapes/HitArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Quillfin::Games::Shapes::Shapes {

namespace {

// Scaled, but never below the fingertip; a collider drawn smaller than that stays as drawn.
float Follow(float base, float scale, float min) {
    return std::max(base * scale, std::min(base, min));
}

}  // namespace

float HitArea::MinWorldSize() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const float height = camera ? 2 * camera->OrthographicSize() : 10.0f;
    return kMinSize * height / Engine::Canvas::kReferenceHeight;
}

void HitArea::Scale(Engine::GameObject& root, float ratio) {
    auto* circle = root.GetComponent<Engine::CircleCollider2D>();
    auto* box = root.GetComponent<Engine::BoxCollider2D>();
    // The drawn sizes, once: the scale may change several times.
    if (!_captured) {
        _captured = true;
        if (circle) _radius = circle->Radius();
        if (box) _size = box->Size();
    }
    _scale *= ratio;
    const float min = MinWorldSize();
    if (circle) circle->SetRadius(Follow(_radius, _scale, min / 2));
    if (box) box->SetSize({Follow(_size.x, _scale, min), Follow(_size.y, _scale, min)});
}

}  // namespace Quillfin::Games::Shapes::Shapes
