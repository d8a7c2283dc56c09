#include "game/shell/PanelAudio.h"

#include "game/audio/SoundController.h"
#include "game/shell/AudioHelper.h"

namespace Quillfin::Utils {

void PanelAudio::PlaySoundEffect(Audio::AudioIdentifier id) {
    if (auto* sound = Audio::SoundController::Instance()) sound->PlayAudio(id, false);
}

void PanelAudio::PlayVoiceWithLock(Audio::AudioIdentifier id) {
    if (auto* sound = Audio::SoundController::Instance()) sound->PlayVoiceWithLock(id);
}

void PanelAudio::PlaySceneAudio(Audio::AudioIdentifier id) {
    // The main menu has no audio controller of its own: its voices are the long-lived ones.
    AudioHelper::PlayAudio(id, false);
}

}  // namespace Quillfin::Utils
