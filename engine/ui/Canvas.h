#pragma once
// A layer of user interface drawn over the world, laid out at a reference resolution scaled to the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class UISystem;

/// A root canvas (one with no canvas above it) draws its object's subtree over the world and takes the
/// pointer before the world. A higher sorting order is drawn above and is asked first. Layout happens in
/// canvas units: the reference resolution scaled to the screen by the match factor (0 matches the width,
/// 1 the height, in between a blend in log space), so one reference pixel is ScaleFactor() screen pixels.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 r) { _referenceResolution = r; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas's extent in canvas units (the screen divided by the scale factor).
    Vec2 CanvasSize() const;
    /// The screen in pixels, as the UI system reports it (the reference resolution without one).
    Vec2 ScreenSize() const;
    /// True when no canvas sits above this one; nested canvases only group their children.
    bool IsRoot() const;

    void VisitFields(FieldVisitor& v) override;

private:
    UISystem* System() const;

    int _sortingOrder = 0;
    Vec2 _referenceResolution{kReferenceWidth, kReferenceHeight};
    float _matchWidthOrHeight = 1;
};

}  // namespace Engine
