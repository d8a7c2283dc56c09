/*
 * Tracks the enabled toggles that name this group and switches the others off when one goes on.
 * Toggles call Join, Leave and NotifyToggleOn; the group answers by calling their setters, which
 * consult AnyOn in turn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : _toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsActiveAndEnabled() && toggle->Group() == this)
            out.push_back(toggle);
    // A separate list, so toggles that join or leave during a caller's loop do not disturb its
    // iteration.
    return out;
}

bool ToggleGroup::AnyOn(const Toggle* except) const {
    for (Toggle* t : Toggles())
        if (t != except && t->IsOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!_allowSwitchOff) return;
    for (Toggle* t : Toggles())
        notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

void ToggleGroup::Join(Toggle& toggle) {
    // Drop members that are gone while we are here.
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    for (const Ref<Toggle>& t : _toggles)
        if (t.Get() == &toggle) return;
    // Rejoining goes to the end, so disabling and enabling a toggle changes its place in the
    // order.
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // The toggle must already be on when this is called. Switching off does not notify the group,
    // so the calls do not recurse further.
    for (Toggle* t : Toggles())
        if (t != &toggle && t->IsOn()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

void ToggleGroup::Start() {
    // Scene data that switched several members on keeps the first; nothing reports, nothing was chosen.
    bool seen = false;
    for (Toggle* t : Toggles()) {
        if (!t->IsOn()) continue;
        if (seen) t->SetIsOnWithoutNotify(false);
        seen = true;
    }
}

void ToggleGroup::VisitFields(FieldVisitor& v) {
    // The member list is not visited, because toggles rebuild it by joining.
    v.Field("_allowSwitchOff", _allowSwitchOff);
}

}  // namespace Engine
