#pragma once
// Base of the widgets that draw something on a canvas (Image, Text).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class DrawList;
struct Rect;

/// Draws into its object's rectangle. The drawn colour is `_color` times the state tint that a widget
/// (a button's pressed look) sets. A raycast target catches presses: a panel's background keeps touches
/// from reaching the world below it even where it has no button.
class UIGraphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    /// The colour multiplier set by a Selectable for its state; white when none.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color c) { _stateTint = c; }
    /// The colour the graphic is drawn with.
    Color DrawColor() const { return _color * _stateTint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    /// Draws into `screen` (pixels); `scale` is screen pixels per canvas unit (for sizes such as fonts).
    virtual void Draw(DrawList& list, const Rect& screen, float scale) = 0;

    void VisitFields(FieldVisitor& v) override;

protected:
    explicit UIGraphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color = Color::White();
    bool _raycastTarget;
    Color _stateTint = Color::White();
};

}  // namespace Engine
