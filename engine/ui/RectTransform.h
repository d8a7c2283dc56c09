#pragma once
// The rectangle of a user-interface object: anchors in its parent's rectangle, a pivot, a size and a
// position.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {

class Canvas;

/// Canvas units are reference pixels (1920x1080 reference, see Canvas), origin at the top left, y down.
/// Anchors and pivot are fractions of the parent's and of the own rectangle: (0, 0) top left, (1, 1)
/// bottom right. The rectangle's size is the anchors' span plus `_sizeDelta`; its pivot sits at the
/// anchor point (anchors interpolated by the pivot) plus `_anchoredPosition`. The object's Transform
/// scale scales the rectangle and its children about the pivot (appear animations use it).
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    /// Sets both anchors to one point (a fixed-size rectangle).
    void SetAnchors(Vec2 v) { _anchorMin = _anchorMax = v; }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 v) { _pivot = v; }
    /// Size beyond the anchors' span, in canvas units (the plain size when both anchors coincide).
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
    /// Offset of the pivot from the anchor point, in canvas units.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }

    /// Makes the rectangle `size` canvas units long on one axis, keeping its anchors and its pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in canvas units before any scale: where the layout puts it.
    Rect LayoutRect() const;
    /// The same for a given parent rectangle (canvas units): one step of a walk down the hierarchy.
    Rect LayoutRectIn(const Rect& parentArea) const;
    /// True for the rectangle of a root canvas's own object, which always covers the whole canvas.
    bool IsCanvasRoot() const;
    /// The rectangle in canvas units after the scales of this object and its ancestors.
    Rect CanvasRect() const;
    /// The rectangle in screen pixels (top left origin) as drawn and as touched.
    Rect ScreenRect() const;
    /// The root canvas above this object (or on it), or null.
    Canvas* RootCanvas() const;
    /// The nearest ancestor's rectangle, or null for a root.
    RectTransform* ParentRect() const;

    void VisitFields(FieldVisitor& v) override;

    /// An axis-aligned scale and offset from a rectangle's layout space to canvas units.
    struct Mapping {
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
        Rect Apply(const Rect& r) const;
        /// This mapping after a scale about `pivot` (inner space to this one's input space).
        Mapping Then(Vec2 pivot, Vec2 s) const;
    };
    /// The mapping of this object's children given its parent's and its own layout rectangle.
    Mapping ChildMapping(const Mapping& parent, const Rect& layout) const;

private:
    Mapping ToCanvas() const;
    Rect ParentArea() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _anchoredPosition{0, 0};
};

}  // namespace Engine
