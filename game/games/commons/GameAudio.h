#pragma once
// How the mini-game components play their sound effects: through the sound controller (or the scene's audio
// controller first), each skipped when absent. A player installed in its place takes every call (tests).
#include <functional>

#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Games::Commons {

/// Static; the installed player is called on the main thread, never with the voice lock.
class GameAudio {
public:
    /// Plays `id`; `preferSceneAudio` asks for the scene's own audio controller before the sound controller.
    using PlayerFunction = std::function<void(Audio::AudioIdentifier id, bool preferSceneAudio)>;

    /// Installs a player that takes every call instead of the controllers; an empty one removes it.
    static void SetPlayer(PlayerFunction player);
    /// A sound effect through the sound controller, without the voice lock.
    static void PlayAudio(Audio::AudioIdentifier id);
    /// A sound effect through the scene's audio when it has some, else the sound controller.
    static void PlaySceneAudio(Audio::AudioIdentifier id);
    /// A voice through the scene's audio when it has some, else the sound controller, taking the voice lock
    /// (a name the child must hear whole). An installed player gets it as a scene audio.
    static void PlaySceneVoice(Audio::AudioIdentifier id);
};

}  // namespace Quillfin::Games::Commons
