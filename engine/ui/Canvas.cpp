#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UISystem.h"

namespace Engine {

UISystem* Canvas::System() const {
    return GetWorld().GetSystem<UISystem>();
}

Vec2 Canvas::ScreenSize() const {
    if (UISystem* ui = System()) return ui->ScreenSize();
    return _referenceResolution;
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = ScreenSize();
    // A broken reference or screen size falls back to one pixel per unit rather than dividing by zero.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space makes a screen twice as wide and half as high come out at scale 1 at 0.5.
    const float logW = std::log2(screen.x / _referenceResolution.x);
    const float logH = std::log2(screen.y / _referenceResolution.y);
    return std::exp2(logW + (logH - logW) * match);
}

Vec2 Canvas::CanvasSize() const {
    const Vec2 screen = ScreenSize();
    const float k = ScaleFactor();
    return {screen.x / k, screen.y / k};
}

bool Canvas::IsRoot() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->Owner().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("_sortingOrder", _sortingOrder);
    v.Field("_referenceResolution", _referenceResolution);
    v.Field("_matchWidthOrHeight", _matchWidthOrHeight);
}

}  // namespace Engine
