#pragma once
// One language of the settings panel: a toggle of the languages' group, with its flag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace Quillfin::UI::Settings {

/// On a Toggle; listens to its changes (no scene call needed). Switched on, it stores its code under
/// "selected-locale" and selects that language when the localisation service has it.
class LanguageRadioButton : public Engine::Component {
public:
    /// The code of the language this button selects ("fr").
    const std::string& LocaleCode() const { return _localeCode; }
    /// The toggle changed; the button the group switches off does nothing.
    void OnValueChanged(bool isOn);
    /// Switches the toggle on (its handler runs when that is a change).
    void SetRadioButtonOn();
    /// The toggle on the same object, or null.
    Engine::Toggle* GetToggle() const { return _toggle.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_localeCode", _localeCode); }

protected:
    void Awake() override;

private:
    std::string _localeCode;
    Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace Quillfin::UI::Settings
