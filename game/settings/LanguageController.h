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

/// Switches on the radio button of the stored language when it starts. While enabled it answers each
/// change of language with a touch sound and, a frame later, the scene's "Language" voice (spoken in the
/// new language).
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

private:
    void OnSelectedLocaleChanged();
    Engine::Routine LanguageChangedRoutine();

    std::vector<Engine::Ref<LanguageRadioButton>> _radioButtons;
    // Shared with the service's listener, which cannot be removed: it acts only while this is true and
    // goes quiet for good once the controller is gone.
    std::shared_ptr<bool> _listening;
};

}  // namespace Quillfin::UI::Settings
