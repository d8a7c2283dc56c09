#include "game/shell/PanelAudio.h"

#include "game/audio/AudiosController.h"
#include "game/audio/SoundController.h"

namespace Quillfin::Utils {

void PanelAudio::PlaySoundEffect(Audio::AudioIdentifier id) {
    if (auto* sound = Audio::SoundController::Instance()) sound->PlayAudio(id, false);
}

void PanelAudio::PlayVoiceWithLock(Audio::AudioIdentifier id) {
    if (auto* sound = Audio::SoundController::Instance()) sound->PlayVoiceWithLock(id);
}

void PanelAudio::PlaySceneAudio(Audio::AudioIdentifier id) {
    if (auto* scene = Audio::AudiosController::Instance()) scene->PlayAudio(id, false);
}

}  // namespace Quillfin::Utils
