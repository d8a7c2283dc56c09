#pragma once
// An on/off switch; in a ToggleGroup, one of a set of radio buttons.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A click (press and release inside) flips it. Each change of value runs the listeners and `_onValueChanged`
/// with the new value (a call configured without an argument receives it). `_graphic` (the check mark) is
/// shown exactly when on. In a group that allows no switch-off, the toggle that is on stays on when clicked
/// and switching another on turns it off.
class Toggle : public Selectable {
public:
    /// Code listeners, run with the new value before the configured calls (see CallListeners).
    std::vector<std::function<void(bool)>> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Sets the value and reports a change (as a click would).
    void SetIsOn(bool on) { Set(on, true); }
    /// Sets the value without running the listeners (the group's fix-ups, a screen's start-up state).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    GameObject* Graphic() const { return _graphic.Get(); }
    void SetGraphic(GameObject* graphic);
    ActionList& OnValueChangedActions() { return _onValueChanged; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRelease(const UIPointer&, bool inside) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<GameObject> _graphic;
    ActionList _onValueChanged;
};

}  // namespace Engine
