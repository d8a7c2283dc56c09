#pragma once
// The sounds of the congratulations and panels, played through the sound controller or the scene's audio
// controller when the game has them; silent otherwise.
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Utils {

/// Static; every call looks for its controller first and skips quietly without it.
class PanelAudio {
public:
    /// A sound effect through the sound controller (voice not locked).
    static void PlaySoundEffect(Audio::AudioIdentifier id);
    /// A voice with the voice lock, through the sound controller.
    static void PlayVoiceWithLock(Audio::AudioIdentifier id);
    /// A clip through the scene's own audio controller, else the sound controller (voice not locked).
    static void PlaySceneAudio(Audio::AudioIdentifier id);
};

}  // namespace Quillfin::Utils
