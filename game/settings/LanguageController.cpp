#include "game/settings/LanguageController.h"

#include "engine/platform/PreferenceStore.h"
#include "game/audio/SoundController.h"
#include "game/shell/AudioHelper.h"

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

std::string LanguageController::LocaleToShow() {
    const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    std::string code = store ? store->GetString(SelectedLocaleId, "") : std::string();
    if (code.empty())
        if (const Engine::Localization* loc = Engine::Localization::Current())
            code = loc->SelectedLocale().code;
    return code;
}

void LanguageController::ShowStoredLocale() {
    const std::string code = LocaleToShow();
    if (_shownCode && *_shownCode == code) return;
    LanguageRadioButton* match = nullptr;
    for (const Engine::Ref<LanguageRadioButton>& button : _radioButtons) {
        LanguageRadioButton* b = button.Get();
        if (!b) continue;
        // Shown for the first time, the buttons are not set up yet: next frame.
        if (!b->GetToggle()) return;
        if (!match && b->LocaleCode() == code) match = b;
    }
    if (match) {
        // Showing is not choosing: nothing is stored or announced.
        match->GetToggle()->SetIsOnWithoutNotify(true);
        bool othersOff = true;
        for (const Engine::Ref<LanguageRadioButton>& button : _radioButtons) {
            LanguageRadioButton* b = button.Get();
            if (!b || b == match) continue;
            b->GetToggle()->SetIsOnWithoutNotify(false);
            othersOff = othersOff && !b->GetToggle()->IsOn();
        }
        // The row's group joins its toggles only as they are shown, after this controller; until then it
        // refuses to switch off what it thinks is its last button on. Next frame, then.
        if (!othersOff) return;
    }
    // A code no button has leaves the row as it is.
    _shownCode = code;
}

std::optional<Engine::Locale> LanguageController::GetLocaleFromCode(const std::string& code) {
    const Engine::Localization* loc = Engine::Localization::Current();
    if (!loc) return std::nullopt;
    for (const Engine::Locale& locale : loc->AvailableLocales())
        if (locale.code == code) return locale;
    return std::nullopt;
}

void LanguageController::OnEnable() {
    // Shown again: the language may have been chosen elsewhere meanwhile.
    _shownCode.reset();
    ShowStoredLocale();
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
    // The scene's voice, or the long-lived one over a scene without its own (the main menu).
    Utils::AudioHelper::PlayAudio(Audio::AudioIdentifier::Language, false);
}

}  // namespace Quillfin::UI::Settings
