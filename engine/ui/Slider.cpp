/*
 * Turns horizontal pointer movement into a clamped value and moves the fill and handle anchors to
 * match. A press or drag goes through FollowPointer as a fraction of the track, and Set then
 * stores the value, updates the visuals and reports. The range must stay ordered, since Clamp
 * relies on the minimum not exceeding the maximum.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIActions.h"

namespace Engine {

void Slider::Awake() {
    Selectable::Awake();
    // Scene data may give an inverted range or a value outside it; keep what is usable.
    if (_maxValue < _minValue) std::swap(_minValue, _maxValue);
    // Assigned directly rather than through Set, so correcting loaded data reports nothing.
    _value = Clamp(_value);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // NaN would pass through std::clamp unchanged; an infinity of either sign also becomes the
    // minimum.
    if (!std::isfinite(v)) v = _minValue;
    v = std::clamp(v, _minValue, _maxValue);
    if (_wholeNumbers) v = std::round(v);
    // Rounding can leave a range whose end is not whole: in 0 to 2.6, 2.6 rounds to 3 and comes
    // back to 2.6.
    return std::clamp(v, _minValue, _maxValue);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
    if (maxValue < minValue) std::swap(minValue, maxValue);
    _minValue = minValue;
    _maxValue = maxValue;
    SetValue(_value);
    // Set returns early when the value stays, yet its fraction can move: 5 is half of 0 to 10 but
    // a quarter of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (!notify) return;
    // Copied before the listeners run, so one that edits the configured list affects only later
    // reports.
    ActionList actions = _onValueChanged;
    CallListeners(onValueChanged, v);
    InvokeWithValue(actions, v);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (_maxValue <= _minValue) return 0;
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float t) {
    if (!std::isfinite(t)) return;
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

Rect Slider::TrackRect() const {
    for (RectTransform* part : {_handleRect.Get(), _fillRect.Get()})
        if (part)
            if (RectTransform* parent = part->ParentRect()) return parent->ScreenRect();
    auto* own = GetComponent<RectTransform>();
    return own ? own->ScreenRect() : Rect{};
}

void Slider::OnPress(const UIPointer& p) {
    _grabOffset = 0;
    // Grabbing the handle keeps it where it is under the finger instead of jumping to the finger.
    if (RectTransform* handle = _handleRect.Get()) {
        const Rect h = handle->ScreenRect();
        if (h.Contains(p.screen)) {
            const Rect track = TrackRect();
            // With a track at x 100, 200 wide, and a fraction of 0.5, the value's place is 200. A
            // finger at 206 gives an offset of 6, so FollowPointer gets 0.5 again.
            _grabOffset = p.screen.x - (track.x + track.w * NormalizedValue());
        }
    }
    FollowPointer(p.screen);
}

void Slider::OnDrag(const UIPointer& p) {
    FollowPointer(p.screen);
}

void Slider::FollowPointer(Vec2 screen) {
    const Rect track = TrackRect();
    if (track.w <= 0) return;
    SetNormalizedValue((screen.x - _grabOffset - track.x) / track.w);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        // Only the x anchors follow the value; the y anchors keep what the scene gave them.
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handleRect.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("_minValue", _minValue);
    v.Field("_maxValue", _maxValue);
    v.Field("_value", _value);
    v.Field("_wholeNumbers", _wholeNumbers);
    v.Field("_fillRect", _fillRect);
    v.Field("_handleRect", _handleRect);
    v.Field("_onValueChanged", _onValueChanged);
}

}  // namespace Engine
