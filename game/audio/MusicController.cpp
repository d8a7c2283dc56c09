#include "game/audio/MusicController.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioIdentifier.h"
#include "game/audio/AudioType.h"
#include "game/audio/SoundController.h"
#include "game/shell/UIController.h"

namespace Quillfin::Audio {

void MusicController::VisitFields(Engine::FieldVisitor&) {}

void MusicController::Awake() {
    _audioSource = GetGameObject().GetComponent<Engine::AudioSource>();
    Engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // The music starts with the controller, never on its own (no sound controller: silence).
    source->SetPlayOnAwake(false);
    if (SoundController* sound = SoundController::Instance())
        source->SetVolume(source->Volume() * sound->VolumeSettings().Music());
}

void MusicController::Start() {
    UI::UIController* ui = UI::UIController::Instance();
    if (ui) ui->ReloadingScene = false;
    SoundController* sound = SoundController::Instance();
    if (Engine::AudioSource* source = _audioSource.Get(); source && sound) {
        source->Play();
        sound->PauseAudio(AudioIdentifier::Main);
        _pausedMain = true;
    }
    if (ui) ui->SceneLoaded();
}

void MusicController::OnDestroy() {
    if (UI::UIController* ui = UI::UIController::Instance(); ui && ui->ReloadingScene) return;
    // The source may already be gone with the object; the main music comes back all the same.
    SoundController* sound = SoundController::Instance();
    if (!sound || !_pausedMain) return;
    sound->PlayAudio(AudioIdentifier::Main, false);
    if (Engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

}  // namespace Quillfin::Audio
