#pragma once
// The language row of the settings panel, and the voice that answers a change of language.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Fields.h"
#include "game/settings/LanguageRadioButton.h"

namespace Quillfin::UI::Settings {

/// Switches on the radio button of the stored language when it starts, shows it again whenever the row is
/// shown, and follows a language chosen elsewhere (another copy of the controls) while shown. While
/// enabled it answers each change of language with a touch sound and, a frame later, the "Language"
/// voice (spoken in the new language; the scene's own, else the long-lived one).
class LanguageController : public Engine::Component {
public:
    /// The preference key of the chosen language's code.
    static constexpr const char* SelectedLocaleId = Engine::Localization::kSelectedLocaleKey;

    /// Switches on the first button whose code is the stored "selected-locale"; none when a stored code
    /// matches none. With nothing stored, the button of the language in use shows as on (nothing stored).
    void SelectCurrentLocale();
    /// The first available language with that code, or none (also without a localisation service).
    static std::optional<Engine::Locale> GetLocaleFromCode(const std::string& code);

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_radioButtons", _radioButtons); }

protected:
    void Start() override { SelectCurrentLocale(); }
    void OnEnable() override;
    void OnDisable() override;
    // One lookup a frame: the row follows a language chosen by another copy of the controls.
    void LateUpdate() override { ShowStoredLocale(); }

private:
    // The stored code, or the language in use when none is stored.
    static std::string LocaleToShow();
    // Switches on the button of LocaleToShow() and off the others, without choosing anything, when that
    // differs from what the row was last set to show.
    void ShowStoredLocale();
    void OnSelectedLocaleChanged();
    Engine::Routine LanguageChangedRoutine();

    std::vector<Engine::Ref<LanguageRadioButton>> _radioButtons;
    // The code the row was last set to show; none when it must be shown afresh.
    std::optional<std::string> _shownCode;
    // Shared with the service's listener, which cannot be removed: it acts only while this is true and
    // goes quiet for good once the controller is gone.
    std::shared_ptr<bool> _listening;
};

}  // namespace Quillfin::UI::Settings
