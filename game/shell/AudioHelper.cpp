/*
 * Passes each sound request to a single controller, looked up afresh on every call: the scene's
 * one ends the call, so the long-lived one is not asked as well.
 */
#include "game/shell/AudioHelper.h"

#include "game/audio/AudiosController.h"
#include "game/audio/SoundController.h"

namespace Quillfin::Utils {

void AudioHelper::PlayAudio(Audio::AudioIdentifier audioIdentifier, bool lockVoice) {
    if (Audio::AudiosController* scene = Audio::AudiosController::Instance()) {
        scene->PlayAudio(audioIdentifier, lockVoice);
        return;
    }
    if (Audio::SoundController* sound = Audio::SoundController::Instance())
        sound->PlayAudio(audioIdentifier, lockVoice);
}

}  // namespace Quillfin::Utils
