#pragma once
// A value between a minimum and a maximum, set by dragging along the widget from left to right.
#include <functional>
#include <vector>

#include "engine/scene/ActionList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

/// Left end = minimum, right end = maximum. A press on the track jumps the value there; a press on the
/// handle keeps the handle under the finger; dragging follows the finger, also beyond the ends (clamped).
/// Each change runs the listeners and `_onValueChanged` with the new value. `_fillRect` stretches from the
/// left end to the value and `_handleRect` sits at the value (both anchored in their parent's rectangle,
/// the track, which is the slider's own rectangle when neither is set).
class Slider : public Selectable {
public:
    /// Code listeners, run with the new value before the configured calls (see CallListeners).
    std::vector<std::function<void(float)>> onValueChanged;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// Sets the range; the value is clamped into it (and reported when that changes it).
    void SetRange(float minValue, float maxValue);
    float Value() const { return _value; }
    /// Sets the value clamped to the range (rounded with `_wholeNumbers`); reports only a real change.
    void SetValue(float value) { Set(value, true); }
    /// As SetValue without reporting (a screen showing a stored value).
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    ActionList& OnValueChangedActions() { return _onValueChanged; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnPress(const UIPointer& p) override;
    void OnDrag(const UIPointer& p) override;

private:
    void Set(float value, bool notify);
    float Clamp(float v) const;
    // The track in screen pixels: where the handle can go.
    Rect TrackRect() const;
    void FollowPointer(Vec2 screen);
    void UpdateVisuals();

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    ActionList _onValueChanged;

    float _grabOffset = 0;  // pixels between the finger and the value's place, kept while dragging
};

}  // namespace Engine
