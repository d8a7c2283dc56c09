#pragma once
// A scene's own sounds and voices by identifier, falling back to the long-lived ones.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Audio {

/// One per scene (never persists); its Audio children are the scene's sounds. Every play goes through the
/// sound controller, so the voice lock and the single current voice hold across scene and long-lived audio.
class AudiosController : public Engine::Component {
public:
    ~AudiosController() override;
    /// The current scene's controller, or null (one left from an unloaded scene is gone with it).
    static AudiosController* Instance();

    /// Plays the scene's audio of that identifier (a voice with `lockVoice` takes the lock), or the
    /// long-lived one when the scene has none (`lockVoice` then passes through a locked voice).
    /// Nothing without a sound controller.
    void PlayAudio(AudioIdentifier audioIdentifier, bool lockVoice);
    /// Plays the scene's audio of that identifier once on top of whatever plays; nothing when the scene
    /// has none.
    void PlayOneShot(AudioIdentifier audioIdentifier);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Audio* GetAudioFromIdentifier(AudioIdentifier audioIdentifier);
    void InitializeAudioSources();

    static Engine::Ref<AudiosController> _instance;

    std::vector<Engine::Ref<Audio>> _audioSources;
    bool _initialized = false;
};

}  // namespace Quillfin::Audio
