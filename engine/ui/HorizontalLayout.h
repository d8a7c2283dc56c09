#pragma once
// Lays the active child rectangles of its object left to right, in sibling order.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace Engine {

/// Where the row sits in the padded rectangle when it does not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Each child keeps its width (and its height, unless `_controlChildHeight` stretches it to the padded
/// height); children are placed `_spacing` apart inside the padding (canvas units). The UI system applies
/// the layout before every hit test and drawing, so reordering or widening children shows at once.
class HorizontalLayout : public Component {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetPadding(float left, float right, float top, float bottom);
    void SetChildAlignment(ChildAlignment a) { _childAlignment = a; }
    void SetControlChildHeight(bool control) { _controlChildHeight = control; }
    /// Width the children and spacing take, padding included (canvas units).
    float PreferredWidth() const;

    /// Places the children now.
    void Apply();
    /// Places them in `area`, this object's layout rectangle (canvas units), during a walk of the canvas.
    void ApplyIn(const Rect& area);

    void VisitFields(FieldVisitor& v) override;

private:
    float RowWidth(const Rect& area) const;

    float _spacing = 0;
    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    ChildAlignment _childAlignment = ChildAlignment::MiddleLeft;
    bool _controlChildHeight = false;
};

}  // namespace Engine
