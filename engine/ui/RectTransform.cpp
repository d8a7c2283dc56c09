#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Rect RectTransform::Mapping::Apply(const Rect& r) const {
    return {r.x * scale.x + offset.x, r.y * scale.y + offset.y, r.w * scale.x, r.h * scale.y};
}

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
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->Owner().GetComponent<Canvas>()) root = c;
    return root;
}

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

Rect RectTransform::LayoutRect() const {
    // The canvas's own rectangle is the whole canvas, whatever its fields say.
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        const Vec2 size = canvas->CanvasSize();
        return {0, 0, size.x, size.y};
    }
    const Rect p = ParentArea();
    const float ax0 = p.x + _anchorMin.x * p.w, ax1 = p.x + _anchorMax.x * p.w;
    const float ay0 = p.y + _anchorMin.y * p.h, ay1 = p.y + _anchorMax.y * p.h;
    const float w = (ax1 - ax0) + _sizeDelta.x, h = (ay1 - ay0) + _sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * _pivot.x + _anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * _pivot.y + _anchoredPosition.y;
    return {px - w * _pivot.x, py - h * _pivot.y, w, h};
}

RectTransform::Mapping RectTransform::ToCanvas() const {
    Mapping m;
    // Compose each rectangle's scale about its own pivot, from the nearest one up to the root.
    for (const RectTransform* r = this; r; r = r->ParentRect()) {
        if (auto* canvas = r->GetComponent<Canvas>(); canvas && canvas->IsRoot()) break;
        const Vec3 s = r->GetTransform().LocalScale();
        if (s.x == 1 && s.y == 1) continue;
        const Rect l = r->LayoutRect();
        const Vec2 pivot{l.x + l.w * r->_pivot.x, l.y + l.h * r->_pivot.y};
        // outer(p) = pivot + (p - pivot) * s, applied after the mapping built so far.
        m.offset = {pivot.x + (m.offset.x - pivot.x) * s.x, pivot.y + (m.offset.y - pivot.y) * s.y};
        m.scale = {m.scale.x * s.x, m.scale.y * s.y};
    }
    return m;
}

Rect RectTransform::CanvasRect() const {
    return ToCanvas().Apply(LayoutRect());
}

Rect RectTransform::ScreenRect() const {
    const Rect c = CanvasRect();
    const Canvas* canvas = RootCanvas();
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
