#pragma once
// A sound request that prefers the scene's own audio.
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Utils {

/// Static, no state.
class AudioHelper {
public:
    /// Through the scene's audio controller when there is one, else the sound controller, else nothing.
    static void PlayAudio(Audio::AudioIdentifier audioIdentifier, bool lockVoice);
};

}  // namespace Quillfin::Utils
