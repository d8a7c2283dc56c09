#include "game/settings/LanguageRadioButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "game/settings/LanguageController.h"

namespace Quillfin::UI::Settings {

void LanguageRadioButton::Awake() {
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
}

void LanguageRadioButton::OnValueChanged(bool isOn) {
    if (!isOn) return;
    if (Engine::PreferenceStore* store = Engine::PreferenceStore::Current())
        store->SetString(LanguageController::SelectedLocaleId, _localeCode);
    // A code the service does not know stays stored but selects nothing.
    if (LanguageController::GetLocaleFromCode(_localeCode))
        if (Engine::Localization* loc = Engine::Localization::Current()) loc->SelectLocale(_localeCode);
}

void LanguageRadioButton::SetRadioButtonOn() {
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(true);
}

}  // namespace Quillfin::UI::Settings
