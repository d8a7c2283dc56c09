// UIController: the congratulations after a won game and the end-of-game settings panel.
#include "engine/core/World.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/GameCharacter.h"
#include "game/progress/AchievementsController.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/Congrats.h"
#include "game/shell/LongLivedPanels.h"
#include "game/shell/PanelAudio.h"
#include "game/shell/Tags.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI {

namespace {
// Seconds between two hops of the cheering axolotl: its happy clip (0.75 s) and a breath.
constexpr float kCheerEvery = 1.0f;
}  // namespace

LongLivedPanels* UIController::Panels() {
    if (!_panels) {
        // The panels come from a template under the long-lived canvas; found once, then kept.
        if (LongLivedPanels* found = GetGameObject().GetComponentInChildren<LongLivedPanels>(true))
            _panels = Engine::Ref<LongLivedPanels>(found);
        else if (Engine::World* world = Engine::World::Current())
            if (LongLivedPanels* any = world->FindObjectOfType<LongLivedPanels>()) _panels = any;
    }
    return _panels.Get();
}

void UIController::OpenCongrats(int successes) {
    if (_loadingScene) return;
    // A second game end re-runs the sequence from the start.
    _congratsRoutine.Stop();
    _congratsRoutine = StartRoutine(OpenCongratsRoutine(successes));
}

Engine::Routine UIController::OpenCongratsRoutine(int successes) {
    CanRemoveCongrats = false;
    LongLivedPanels* panels = Panels();
    Engine::GameObject* congratsPanel = panels ? panels->CongratsPanel() : nullptr;
    if (!congratsPanel) co_return;
    RemoveSettings(false);
    UpdateCongrats(GetCongrats(successes));
    congratsPanel->SetActive(true);
    Utils::PanelAudio::PlaySoundEffect(Audio::AudioIdentifier::WinGame);
    Utils::PanelAudio::PlayVoiceWithLock(Audio::AudioIdentifier::Congrats);
    // The mascot cheers; its animator is shown with the panel, so the trigger is taken this frame.
    if (Engine::GameObject* axolotl = panels->Axolotl())
        if (auto* character = axolotl->GetComponent<Animation::GameCharacter>())
            character->TriggerHappyAnimationWithLock(false);
    co_await Engine::Wait(CongratsDuration);
    CanRemoveCongrats = true;
    // It goes on cheering, a hop a second, for as long as the child is congratulated.
    for (;;) {
        panels = Panels();
        congratsPanel = panels ? panels->CongratsPanel() : nullptr;
        if (!congratsPanel || !congratsPanel->ActiveInHierarchy()) co_return;
        if (Engine::GameObject* axolotl = panels->Axolotl())
            if (auto* character = axolotl->GetComponent<Animation::GameCharacter>())
                character->TriggerHappyAnimation(false);
        co_await Engine::Wait(kCheerEvery);
    }
}

const Congrats* UIController::GetCongrats(int successes) {
    // Without the achievements controller there is no level to congratulate: the variants stay as they are.
    Achievements::AchievementsController* achievements = Achievements::AchievementsController::Instance();
    LongLivedPanels* panels = Panels();
    if (!achievements || !panels) return nullptr;
    const Achievements::AchievementType type = achievements->GetAchievementType(successes);
    for (const Congrats& congrats : panels->CongratsList())
        if (congrats.AchievementType == type) return &congrats;
    return nullptr;
}

void UIController::UpdateCongrats(const Congrats* congrats) {
    LongLivedPanels* panels = Panels();
    if (!congrats || !panels) return;
    for (const Congrats& variant : panels->CongratsList())
        if (Engine::GameObject* panel = variant.Panel.Get()) panel->SetActive(&variant == congrats);
}

void UIController::RemoveCongrats() {
    if (!CanRemoveCongrats) return;
    LongLivedPanels* panels = Panels();
    if (Engine::GameObject* congratsPanel = panels ? panels->CongratsPanel() : nullptr)
        congratsPanel->SetActive(false);
    Engine::GameObject* settings = GetWorld().FindWithTag(Utils::Tags::Settings);
    _settingsButton = settings ? settings->GetComponent<BlinkButton>() : nullptr;
    _endGame = true;
    CanRemoveCongrats = false;
    OpenSettings();
}

void UIController::OpenSettings() {
    PlayUISoundEffect();
    LongLivedPanels* panels = Panels();
    if (Engine::GameObject* settingsPanel = panels ? panels->SettingsPanel() : nullptr) {
        settingsPanel->SetActive(true);
        // The panel's next button belongs to random mode, like the bar's.
        if (BlinkButton* next = panels->NextButton())
            next->GetGameObject().SetActive(_mode == GameMode::Random);
    }
    UpdateSettingsButtons(true);
    Utils::PanelAudio::PlaySoundEffect(Audio::AudioIdentifier::SettingsPopUp);
}

void UIController::RemoveSettings(bool soundEffect) {
    if (soundEffect) PlayUISoundEffect();
    UpdateSettingsButtons(false);
    LongLivedPanels* panels = Panels();
    if (Engine::GameObject* settingsPanel = panels ? panels->SettingsPanel() : nullptr)
        settingsPanel->SetActive(false);
}

void UIController::UpdateSettingsButtons(bool settingsPanelOpened) {
    if (!_endGame) return;
    ShowWayOn(!settingsPanelOpened);
    LongLivedPanels* panels = Panels();
    if (panels) {
        BlinkButton* endGameButton = _mode == GameMode::Random ? panels->NextButton() : panels->RetryButton();
        if (endGameButton) endGameButton->Blink(settingsPanelOpened);
    }
    if (BlinkButton* settingsButton = _settingsButton.Get()) settingsButton->Blink(!settingsPanelOpened);
}

void UIController::ShowWayOn(bool shown) {
    // A child who closed the end-of-game panel sees the game's empty sea: the button of the way on stays
    // there, pulsing, so that no one has to read to go on.
    LongLivedPanels* panels = Panels();
    if (!panels) return;
    BlinkButton* retry = panels->WayOnRetryButton();
    BlinkButton* next = panels->WayOnNextButton();
    BlinkButton* wanted = _mode == GameMode::Random ? next : retry;
    for (BlinkButton* button : {retry, next}) {
        if (!button) continue;
        const bool on = shown && button == wanted;
        button->GetGameObject().SetActive(on);
        button->Blink(on);
    }
}

}  // namespace Quillfin::UI
