#pragma once
// Makes the toggles that name it radio buttons: at most one on at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

/// Toggles join while they are enabled. Switching one on switches the others off (each reports its change,
/// then the new one reports its own). Without `_allowSwitchOff`, the one that is on cannot be switched off
/// except by switching another on. The group never switches a toggle on by itself: which one starts on is
/// the scene's or the game's choice.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    /// Toggles of the group that are active and enabled, in joining order.
    std::vector<Toggle*> Toggles() const;
    /// True when some member other than `except` is on.
    bool AnyOn(const Toggle* except = nullptr) const;
    /// Switches every member off (allowed only with `_allowSwitchOff`).
    void SetAllTogglesOff(bool notify = true);

    // Membership and notices from Toggle.
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
