/*
 * Shows and hides the quit question by switching the panel object on and off. Each step checks the
 * panel reference itself, so the sounds are still requested when the panel is gone.
 */
#include "game/shell/QuitPanel.h"

#include "engine/core/Application.h"
#include "game/audio/AudioIdentifier.h"
#include "game/shell/PanelAudio.h"

namespace Quillfin::UI::MainMenu {

void QuitPanel::Awake() {
    if (Engine::GameObject* panel = _quitPanel.Get()) panel->SetActive(false);
}

void QuitPanel::OnQuitButton() {
    Utils::PanelAudio::PlaySoundEffect(Audio::AudioIdentifier::UI);
    if (Engine::GameObject* panel = _quitPanel.Get()) panel->SetActive(true);
    // Goes through the scene's audio, unlike the click, which uses the sound controller directly.
    Utils::PanelAudio::PlaySceneAudio(Audio::AudioIdentifier::QuitGame);
}

void QuitPanel::RemoveQuitPanel() {
    Utils::PanelAudio::PlaySoundEffect(Audio::AudioIdentifier::UI);
    if (Engine::GameObject* panel = _quitPanel.Get()) panel->SetActive(false);
}

void QuitPanel::QuitGame() {
    Engine::Application::Quit();
}

}  // namespace Quillfin::UI::MainMenu
