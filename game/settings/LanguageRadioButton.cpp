#include "game/settings/LanguageRadioButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "game/settings/LanguageController.h"

namespace Quillfin::UI::Settings {

void LanguageRadioButton::Awake() {
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
    // Bound here rather than in the scene: the toggle passes its new state, which a scene call cannot name.
    if (Engine::Toggle* toggle = _toggle.Get()) {
        Engine::Ref<LanguageRadioButton> self(this);
        toggle->onValueChanged.push_back([self](bool isOn) {
            if (LanguageRadioButton* button = self.Get()) button->OnValueChanged(isOn);
        });
    }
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
