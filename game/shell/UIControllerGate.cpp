// UIController: the parental gate in front of the parents' area.
#include "engine/core/GameObject.h"
#include "game/audio/SoundController.h"
#include "game/settings/UISecurity.h"
#include "game/shell/ScenesHelper.h"
#include "game/shell/UIController.h"
#include "game/shell/UIHandler.h"

namespace Quillfin::UI {

Security::UISecurity* UIController::SecurityGate() {
    // The gate is part of the long-lived interface under this object; a build without it has none.
    if (!_uiSecurity) _uiSecurity = GetGameObject().GetComponentInChildren<Security::UISecurity>(true);
    return _uiSecurity.Get();
}

void UIController::OpenHelp() {
    _uiStatus = UIStatus::Helping;
    if (SecurityGate()) {
        OpenUISecurity();
    } else {
        PassedSecurity();
    }
}

void UIController::OpenUISecurity() {
    Security::UISecurity* gate = SecurityGate();
    if (!gate) return;
    PlayUISoundEffect();
    PlayAudioInSecurity();
    gate->GetGameObject().SetActive(true);
}

void UIController::PlayAudioInSecurity() {
    Audio::SoundController* sound = Audio::SoundController::Instance();
    if (!sound) return;
    // Only the parents' area has a sentence; any other status names no audio.
    if (_uiStatus == UIStatus::Helping) sound->PlayAudio(Audio::AudioIdentifier::AdultsOnly, false);
}

void UIController::PassedSecurity() {
    CloseUISecurity();
    if (_uiStatus == UIStatus::Helping) LoadScene(Utils::ScenesHelper::Help, true);
    _uiStatus = UIStatus::Closed;
}

void UIController::CloseUISecurity() {
    Security::UISecurity* gate = SecurityGate();
    if (!gate || gate->CheckingYear()) return;
    gate->Reset();
    gate->GetGameObject().SetActive(false);
}

void UIController::CloseUISecurityWithSoundEffect() {
    if (!SecurityGate()) return;
    PlayUISoundEffect();
    CloseUISecurity();
}

void UIHandler::OpenHelp() {
    if (UIController* ui = UIController::Instance()) ui->OpenHelp();
}

}  // namespace Quillfin::UI
