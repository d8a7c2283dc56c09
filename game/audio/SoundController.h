#pragma once
// The long-lived sounds: main music, clicks, answer sounds, the mascot's voices, spoken letters and digits.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioIdentifier.h"
#include "game/audio/AudioType.h"
#include "game/audio/VolumeSettings.h"

namespace Quillfin::Audio {

/// Singleton of the loading scene; its Audio children are the long-lived sounds, fixed when it starts.
/// Voices are exclusive: a new one stops the one playing, and while a voice played with the lock sounds,
/// ordinary voice requests are dropped.
class SoundController : public Engine::Component {
public:
    /// Volume used when nothing is stored.
    static constexpr float DefaultVolume = UI::Settings::VolumeSettings::DefaultVolume;
    /// Preference keys (floats, 0-1).
    static constexpr const char* MusicVolumeId = "music-volume";
    static constexpr const char* SoundEffectsVolumeId = "sound-effects-volume";
    static constexpr const char* VoicesVolumeId = "voices-volume";

    ~SoundController() override;
    /// The one controller, or null.
    static SoundController* Instance() { return _instance; }

    /// Plays the long-lived audio of that identifier; nothing when there is none. For a voice, `lockVoice`
    /// lets it through a locked voice (without taking the lock itself).
    void PlayAudio(AudioIdentifier audioIdentifier, bool lockVoice);
    /// Plays one audio (long-lived or a scene's): a voice through the voice rules; music and sound effects
    /// start over, or continue when paused. Nothing for null.
    void PlayAudio(Audio* audio, bool lockVoice);
    /// An ordinary voice (dropped while a locked one plays).
    void PlayVoice(Engine::AudioSource* source) { PlayVoice(source, false); }
    /// Plays the voice and holds the lock until it has finished; nothing for an unknown identifier.
    void PlayVoiceWithLock(AudioIdentifier audioIdentifier);
    void PlayVoiceWithLock(Engine::AudioSource* source);
    /// Pauses the long-lived audio of that identifier (PlayAudio continues it).
    void PauseAudio(AudioIdentifier audioIdentifier);
    /// Sets a volume (0-1; other values are ignored) on every long-lived audio of that type, scaled by each
    /// one's factor; stores it when `savePrefs` is true.
    void UpdateVolume(AudioType audioType, float volume, bool savePrefs);
    /// Writes the type's volume to the preference store, without flushing it.
    void SaveVolumeSettings(AudioType audioType);

    /// The current volumes.
    const UI::Settings::VolumeSettings& VolumeSettings() const { return _volumeSettings; }
    /// True while a voice played with the lock is sounding.
    bool IsVoiceLocked() const { return _lockedVoice; }
    /// The voice last started, or null once it is gone.
    Engine::AudioSource* CurrentVoice() const { return _currentVoice.Get(); }
    /// The preference key of a type's volume.
    static const char* VolumeKey(AudioType audioType);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Audio* GetAudioFromIdentifier(AudioIdentifier audioIdentifier) const;
    void PlayVoice(Engine::AudioSource* source, bool lockVoice);
    void LoadVolumeSettings();
    Engine::Routine LockVoiceRoutine(Engine::Ref<Engine::AudioSource> source);

    static SoundController* _instance;

    UI::Settings::VolumeSettings _volumeSettings;
    std::vector<Engine::Ref<Audio>> _audioSources;
    Engine::Ref<Engine::AudioSource> _currentVoice;
    bool _lockedVoice = false;
    // The voice that holds the lock: an earlier locked voice it cut off must not release the lock.
    Engine::Ref<Engine::AudioSource> _lockOwner;
};

/// Points the clip library at the selected language, so the next voice is spoken in it. Called before
/// every voice starts; harmless when the library already follows the language by itself.
void FollowSelectedLanguage(Engine::World& world);

}  // namespace Quillfin::Audio
