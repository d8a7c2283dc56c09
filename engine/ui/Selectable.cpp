/*
 * Follows a single press on a widget and tints its graphic to match. The stored finger number is
 * what marks a press: PointerDown sets it, moves and releases of other fingers are ignored, and a
 * release or cancel puts it back to -1. The state and tint are updated before a hook runs, so the
 * hook finds the widget already in its new state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphic.h"

namespace Engine {

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<UIGraphic>();
    UpdateLook();
}

void Selectable::OnDisable() {
    // A widget hidden mid-press must not click later nor stay dark when shown again.
    if (IsPressed()) PointerCancel();
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    // Set before the cancel, so the cancel hook already sees the widget disabled. Once cancelled,
    // the finger's later release no longer matches and OnRelease does not run.
    _interactable = interactable;
    if (!interactable && IsPressed()) PointerCancel();
    UpdateLook();
}

void Selectable::SetTargetGraphic(UIGraphic* graphic) {
    // The old graphic gets no further updates from this widget, so without the reset it would keep
    // its last state colour.
    if (UIGraphic* old = _targetGraphic.Get()) old->SetStateTint(Color::White());
    _targetGraphic = graphic;
    _targetChosen = true;
    UpdateLook();
}

Rect Selectable::HitRect() const {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    const Canvas* canvas = rect->RootCanvas();
    return GrowToTouchSize(rect->ScreenRect(), canvas ? canvas->ScaleFactor() : 1.0f);
}

Rect Selectable::GrowToTouchSize(Rect r, float canvasScale) {
    // With a canvas scale of 0.5 the minimum is 60 pixels: a rectangle at x 100 and 40 wide
    // becomes x 90 and 60 wide, its centre still at 120.
    const float minSize = kMinTouchSize * canvasScale;
    if (r.w < minSize) {
        r.x -= (minSize - r.w) / 2;
        r.w = minSize;
    }
    if (r.h < minSize) {
        r.y -= (minSize - r.h) / 2;
        r.h = minSize;
    }
    return r;
}

bool Selectable::HitTest(Vec2 p) const {
    return HitRect().Contains(p);
}

// A press refused here stores no finger, so its later moves and release are dropped by the finger
// checks too.
void Selectable::PointerDown(const UIPointer& p) {
    // A second finger on a widget already held does nothing: one press at a time.
    if (IsPressed() || !_interactable) return;
    _pressFinger = p.finger;
    _pointerInside = true;
    UpdateLook();
    OnPress(p);
}

void Selectable::PointerDrag(const UIPointer& p) {
    if (p.finger != _pressFinger) return;
    // Sliding off the widget removes the pressed tint but keeps the press; sliding back restores
    // it.
    _pointerInside = HitTest(p.screen);
    UpdateLook();
    OnDrag(p);
}

void Selectable::PointerUp(const UIPointer& p) {
    if (p.finger != _pressFinger) return;
    // Tested at the release position, since the pointer may have moved after the last drag.
    const bool inside = HitTest(p.screen);
    // Cleared before OnRelease, so a hook that disables or hides the widget does not also cancel
    // the finished press.
    _pressFinger = -1;
    _pointerInside = false;
    UpdateLook();
    OnRelease(p, inside);
}

void Selectable::PointerCancel() {
    if (!IsPressed()) return;
    _pressFinger = -1;
    _pointerInside = false;
    UpdateLook();
    OnPressCancelled();
}

void Selectable::UpdateLook() {
    // A graphic added after the widget (code adds components one by one) still becomes its target.
    if (!_targetGraphic && !_targetChosen) _targetGraphic = GetComponent<UIGraphic>();
    UIGraphic* g = _targetGraphic.Get();
    if (!g) return;
    // Disabled outranks pressed, and a held widget whose pointer has slid off shows the normal
    // colour.
    if (!_interactable)
        g->SetStateTint(_disabledColor);
    else if (IsPressed() && _pointerInside)
        g->SetStateTint(_pressedColor);
    else
        g->SetStateTint(_normalColor);
}

void Selectable::VisitFields(FieldVisitor& v) {
    v.Field("_interactable", _interactable);
    v.Field("_targetGraphic", _targetGraphic);
    v.Field("_normalColor", _normalColor);
    v.Field("_pressedColor", _pressedColor);
    v.Field("_disabledColor", _disabledColor);
}

}  // namespace Engine
