#pragma once
// Base of the widgets a finger or the mouse works: interactable flag, state colours, press tracking.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

namespace Engine {

class UIGraphic;

/// One pointer as the UI system hands it to a widget: a finger number and a screen position in pixels.
struct UIPointer {
    int finger = 0;
    Vec2 screen;
};

/// A widget that takes presses. The UI system sends the press that began on it, that press's moves and
/// its end, and nothing else; a widget that is not interactable still takes the press (so the world below
/// never sees it) but does not react. The target graphic is tinted by state: normal, pressed, disabled.
class Selectable : public Component {
public:
    /// The smallest touch area of a widget in reference pixels, both ways: small children's fingers.
    static constexpr float kMinTouchSize = 120;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The graphic the state colours tint; defaults to the graphic on the same object.
    UIGraphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(UIGraphic* graphic);

    /// Where a press lands on this widget, in screen pixels: its rectangle grown about its centre to at
    /// least kMinTouchSize reference pixels each way.
    Rect HitRect() const;
    bool HitTest(Vec2 screen) const;
    /// `screen` (pixels) grown about its centre to the touch size; `canvasScale` is pixels per canvas unit.
    static Rect GrowToTouchSize(Rect screen, float canvasScale);
    /// A press is held on the widget (by any finger), whether or not the pointer is over it now.
    bool IsPressed() const { return _pressFinger >= 0; }

    // Calls from the UI system, in order for one press: Down, any number of Drag, then Up or Cancel.
    void PointerDown(const UIPointer& p);
    void PointerDrag(const UIPointer& p);
    void PointerUp(const UIPointer& p);
    void PointerCancel();

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDisable() override;

    // Hooks for the widgets; each runs only when interactable and for the finger that pressed.
    virtual void OnPress(const UIPointer&) {}
    virtual void OnDrag(const UIPointer&) {}
    /// `inside`: the pointer was released over the widget's touch area.
    virtual void OnRelease(const UIPointer&, bool /*inside*/) {}
    virtual void OnPressCancelled() {}

    /// Reapplies the state colour to the target graphic.
    void UpdateLook();

private:
    bool _interactable = true;
    Ref<UIGraphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool _targetChosen = false;  // set by code: no fallback to the object's own graphic
    int _pressFinger = -1;
    bool _pointerInside = false;
};

}  // namespace Engine
