/*
 * Places a row of child rectangles by overwriting their anchors, size and anchored position. Apply
 * passes the object's own rectangle to ApplyIn, which measures the whole row before it moves
 * anything and then sets the children down one after another. Measuring and placing gather the
 * children through the same helper and against the same area, so the total used for alignment
 * agrees with the widths placed.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Looks at direct children only; one that is inactive or has no RectTransform takes up neither
// width nor spacing.
std::vector<RectTransform*> LaidOutChildren(const GameObject& o) {
    std::vector<RectTransform*> out;
    for (Transform* child : o.GetTransform().Children())
        if (child->Owner().ActiveSelf())
            if (auto* r = child->Owner().GetComponent<RectTransform>()) out.push_back(r);
    return out;
}
}  // namespace

void HorizontalLayout::SetPadding(float left, float right, float top, float bottom) {
    _paddingLeft = left, _paddingRight = right, _paddingTop = top, _paddingBottom = bottom;
}

float HorizontalLayout::PreferredWidth() const {
    auto* own = GetComponent<RectTransform>();
    return own ? RowWidth(own->LayoutRect()) + _paddingLeft + _paddingRight : 0;
}

float HorizontalLayout::RowWidth(const Rect& area) const {
    const auto children = LaidOutChildren(GetGameObject());
    float w = 0;
    // Spacing goes before each child but the first: widths 100 and 50 with spacing 10 make 160.
    for (size_t i = 0; i < children.size(); ++i)
        w += children[i]->LayoutRectIn(area).w + (i > 0 ? _spacing : 0);
    return w;
}

void HorizontalLayout::Apply() {
    if (auto* own = GetComponent<RectTransform>()) ApplyIn(own->LayoutRect());
}

void HorizontalLayout::ApplyIn(const Rect& area) {
    const auto children = LaidOutChildren(GetGameObject());
    if (children.empty()) return;

    // Depends on the enum's order, three columns to a row: MiddleRight is 5, so 5 % 3 = 2 gives
    // hFactor 1 and 5 / 3 = 1 gives vFactor 0.5.
    const int a = static_cast<int>(_childAlignment);
    const float hFactor = (a % 3) * 0.5f, vFactor = (a / 3) * 0.5f;
    const float innerW = area.w - _paddingLeft - _paddingRight;
    const float innerH = area.h - _paddingTop - _paddingBottom;
    const float total = RowWidth(area);

    // A row wider than the padded area makes the difference negative, so a centred row overflows
    // both sides equally.
    float x = _paddingLeft + (innerW - total) * hFactor;
    for (RectTransform* child : children) {
        // Read before the anchors collapse to a point, because a stretched child's size comes
        // partly from their span. Afterwards the size delta holds it alone, and a repeated pass
        // finds the same width.
        const Rect r = child->LayoutRectIn(area);
        const float w = r.w;
        const float h = _controlChildHeight ? innerH : r.h;
        const float y = _paddingTop + (innerH - h) * vFactor;
        // Anchored at the parent's top left, so the child's place no longer depends on its old anchors.
        const Vec2 pivot = child->Pivot();
        child->SetAnchors({0, 0});
        child->SetSizeDelta({w, h});
        child->SetAnchoredPosition({x + w * pivot.x, y + h * pivot.y});
        x += w + _spacing;
    }
}

void HorizontalLayout::VisitFields(FieldVisitor& v) {
    v.Field("_spacing", _spacing);
    v.Field("_paddingLeft", _paddingLeft);
    v.Field("_paddingRight", _paddingRight);
    v.Field("_paddingTop", _paddingTop);
    v.Field("_paddingBottom", _paddingBottom);
    v.Field("_childAlignment", _childAlignment);
    v.Field("_controlChildHeight", _controlChildHeight);
}

}  // namespace Engine
