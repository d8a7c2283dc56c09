/*
 * Resolves nested anchored rectangles into canvas units and then into screen pixels. Layout and
 * scale are kept apart: LayoutRect recurses up through the unscaled parent rectangles, while
 * ToCanvas combines the local scales from the root down into one mapping. CanvasRect applies that
 * mapping, and ScreenRect multiplies the result by the canvas's scale factor. Nothing is cached
 * here, so each query walks the ancestors again and sees their current fields.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Rect RectTransform::Mapping::Apply(const Rect& r) const {
    return {r.x * scale.x + offset.x, r.y * scale.y + offset.y, r.w * scale.x, r.h * scale.y};
}

// Solves the size formula for the size delta: in a parent 1000 wide, anchors at 0.25 and 0.75 span
// 500, so a size of 600 needs a delta of 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentArea();
    // The pivot's place depends only on the anchors and the anchored position, so it stays put.
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parent.w * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.h * (_anchorMax.y - _anchorMin.y);
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // Goes on to the top instead of stopping at the first canvas, so the outermost one wins over
    // nested canvases.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->Owner().GetComponent<Canvas>()) root = c;
    return root;
}

// Ancestors without a RectTransform are skipped, so a plain object in between leaves its children
// laid out in the next rectangle above.
RectTransform* RectTransform::ParentRect() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* r = t->Owner().GetComponent<RectTransform>()) return r;
    return nullptr;
}

Rect RectTransform::ParentArea() const {
    if (RectTransform* parent = ParentRect()) return parent->LayoutRect();
    if (Canvas* canvas = RootCanvas()) {
        const Vec2 size = canvas->CanvasSize();
        return {0, 0, size.x, size.y};
    }
    return {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

bool RectTransform::IsCanvasRoot() const {
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

Rect RectTransform::LayoutRect() const {
    // The canvas's own rectangle is the whole canvas, whatever its fields say.
    if (IsCanvasRoot()) {
        const Vec2 size = GetComponent<Canvas>()->CanvasSize();
        return {0, 0, size.x, size.y};
    }
    return LayoutRectIn(ParentArea());
}

Rect RectTransform::LayoutRectIn(const Rect& p) const {
    const float ax0 = p.x + _anchorMin.x * p.w, ax1 = p.x + _anchorMax.x * p.w;
    const float ay0 = p.y + _anchorMin.y * p.h, ay1 = p.y + _anchorMax.y * p.h;
    const float w = (ax1 - ax0) + _sizeDelta.x, h = (ay1 - ay0) + _sizeDelta.y;
    // Example on one axis, parent from 0 to 1000 and pivot 0.5: anchors 0 and 1 with a delta of
    // -40 give a width of 960 and a pivot at 500, so the left edge is 500 - 480 = 20, an inset of
    // 20 on each side.
    const float px = ax0 + (ax1 - ax0) * _pivot.x + _anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * _pivot.y + _anchoredPosition.y;
    return {px - w * _pivot.x, py - h * _pivot.y, w, h};
}

// The added offset keeps the pivot fixed. From the identity, pivot 50 and scale 2 give an offset
// of 50 * (1 - 2) = -50, so 50 stays at 50 and 0 moves to -50.
RectTransform::Mapping RectTransform::Mapping::Then(Vec2 pivot, Vec2 s) const {
    // p -> this(pivot + (p - pivot) * s)
    return {{scale.x * s.x, scale.y * s.y},
            {offset.x + scale.x * pivot.x * (1 - s.x), offset.y + scale.y * pivot.y * (1 - s.y)}};
}

RectTransform::Mapping RectTransform::ChildMapping(const Mapping& parent, const Rect& layout) const {
    const Vec3 s = GetTransform().LocalScale();
    // The root canvas is driven by the screen, so its own scale is not applied.
    if ((s.x == 1 && s.y == 1) || IsCanvasRoot()) return parent;
    // The pivot is given in unscaled layout units, the input space of the parent's mapping; Then
    // carries it through that mapping.
    return parent.Then({layout.x + layout.w * _pivot.x, layout.y + layout.h * _pivot.y}, {s.x, s.y});
}

RectTransform::Mapping RectTransform::ToCanvas() const {
    // The chain of rectangles from the root down, each scaling about its own pivot.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->ParentRect())
        chain.push_back(r);
    Mapping m;
    // The chain was gathered from this object upwards, so it is read backwards: each scale has to
    // be composed onto the finished mapping of its ancestors.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        m = (*it)->ChildMapping(m, (*it)->LayoutRect());
    return m;
}

Rect RectTransform::CanvasRect() const {
    return ToCanvas().Apply(LayoutRect());
}

Rect RectTransform::ScreenRect() const {
    const Rect c = CanvasRect();
    const Canvas* canvas = RootCanvas();
    // Without a canvas, one canvas unit counts as one pixel.
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    return {c.x * k, c.y * k, c.w * k, c.h * k};
}

void RectTransform::VisitFields(FieldVisitor& v) {
    v.Field("_anchorMin", _anchorMin);
    v.Field("_anchorMax", _anchorMax);
    v.Field("_pivot", _pivot);
    v.Field("_sizeDelta", _sizeDelta);
    v.Field("_anchoredPosition", _anchoredPosition);
}

}  // namespace Engine
