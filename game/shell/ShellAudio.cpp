/*
 * Sends the click through AudioHelper, without the voice lock, while the welcome voice goes
 * straight to the sound controller with it.
 */
#include "game/shell/ShellAudio.h"

#include "game/audio/SoundController.h"
#include "game/shell/AudioHelper.h"

namespace Quillfin::Utils {

void ShellAudio::PlayUIClick() {
    AudioHelper::PlayAudio(Audio::AudioIdentifier::UI, false);
}

void ShellAudio::PlayWelcomeVoice() {
    if (auto* sound = Audio::SoundController::Instance())
        sound->PlayVoiceWithLock(Audio::AudioIdentifier::Welcome);
}

}  // namespace Quillfin::Utils
