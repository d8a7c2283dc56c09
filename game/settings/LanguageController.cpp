#include "game/settings/LanguageController.h"

#include "engine/platform/PreferenceStore.h"
#include "game/audio/AudiosController.h"
#include "game/audio/SoundController.h"

namespace Quillfin::UI::Settings {

void LanguageController::SelectCurrentLocale() {
    const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    const std::string code = store ? store->GetString(SelectedLocaleId, "") : std::string();
    for (const Engine::Ref<LanguageRadioButton>& button : _radioButtons) {
        LanguageRadioButton* b = button.Get();
        if (b && b->LocaleCode() == code) {
            b->SetRadioButtonOn();
            return;
        }
    }
    // Nothing chosen yet (a first start in the system's language): show the language in use, without
    // storing it or announcing it, so that the row never looks as if no language were set.
    const Engine::Localization* loc = Engine::Localization::Current();
    if (!code.empty() || !loc) return;
    for (const Engine::Ref<LanguageRadioButton>& button : _radioButtons) {
        LanguageRadioButton* b = button.Get();
        if (b && b->GetToggle() && b->LocaleCode() == loc->SelectedLocale().code) {
            b->GetToggle()->SetIsOnWithoutNotify(true);
            return;
        }
    }
}

std::optional<Engine::Locale> LanguageController::GetLocaleFromCode(const std::string& code) {
    const Engine::Localization* loc = Engine::Localization::Current();
    if (!loc) return std::nullopt;
    for (const Engine::Locale& locale : loc->AvailableLocales())
        if (locale.code == code) return locale;
    return std::nullopt;
}

void LanguageController::OnEnable() {
    if (_listening) {
        *_listening = true;
        return;
    }
    Engine::Localization* loc = Engine::Localization::Current();
    if (!loc) return;
    _listening = std::make_shared<bool>(true);
    std::weak_ptr<bool> listening = _listening;
    loc->selectedLocaleChanged.push_back([this, listening] {
        if (std::shared_ptr<bool> on = listening.lock(); on && *on) OnSelectedLocaleChanged();
    });
}

void LanguageController::OnDisable() {
    if (_listening) *_listening = false;
}

void LanguageController::OnSelectedLocaleChanged() {
    StartRoutine(LanguageChangedRoutine());
}

Engine::Routine LanguageController::LanguageChangedRoutine() {
    if (Audio::SoundController* sound = Audio::SoundController::Instance())
        sound->PlayAudio(Audio::AudioIdentifier::TouchItem, false);
    // A frame later, so the voice is taken in the new language.
    co_await Engine::NextFrame();
    if (Audio::AudiosController* audios = Audio::AudiosController::Instance())
        audios->PlayAudio(Audio::AudioIdentifier::Language, false);
}

}  // namespace Quillfin::UI::Settings
