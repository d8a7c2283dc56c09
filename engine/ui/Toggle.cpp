/*
 * Keeps an on/off state, shows or hides its graphic to match and cooperates with a group for radio
 * behaviour. Clicks and code both end in Set, which may refuse the change, then stores it, lets
 * the group switch the others off and reports last. Membership follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIActions.h"

namespace Engine {

void Toggle::Awake() {
    Selectable::Awake();
    UpdateGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = _group.Get()) g->Join(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = _group.Get()) g->Leave(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Leave(*this);
    _group = group;
    // A toggle that is not active joins later, in OnEnable.
    if (group && IsActiveAndEnabled()) {
        group->Join(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetGraphic(GameObject* graphic) {
    _graphic = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = _group.Get();
    const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last one on in a strict group stays on: a radio row always shows a choice once one was made.
    if (grouped && !on && _isOn && !group->AllowSwitchOff() && !group->AnyOn(this)) return;
    if (on == _isOn) return;
    // Stored before the group is told: when it switches the old choice off, that toggle's own Set
    // asks AnyOn and must find this one on, or the strict rule above would refuse.
    _isOn = on;
    UpdateGraphic();
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    if (!notify) return;
    ActionList actions = _onValueChanged;
    CallListeners(onValueChanged, on);
    InvokeWithValue(actions, on);
}

void Toggle::OnRelease(const UIPointer&, bool inside) {
    if (inside) SetIsOn(!_isOn);
}

void Toggle::UpdateGraphic() {
    if (GameObject* g = _graphic.Get()) g->SetActive(_isOn);
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("_isOn", _isOn);
    v.Field("_group", _group);
    v.Field("_graphic", _graphic);
    v.Field("_onValueChanged", _onValueChanged);
}

}  // namespace Engine
