#pragma once
// The three volumes (music, sound effects, voices), each from 0 to 1.
#include "game/audio/AudioType.h"

namespace Quillfin::UI::Settings {

/// Plain values; a setter ignores anything outside 0-1 (and NaN), so a bad stored value keeps the default.
class VolumeSettings {
public:
    static constexpr float VolumeMin = 0.0f;
    static constexpr float VolumeMax = 1.0f;
    /// Every volume starts here (the sound controller's default).
    static constexpr float DefaultVolume = 1.0f;

    float Music() const { return _music; }
    void SetMusic(float volume) { Assign(_music, volume); }
    float SoundEffects() const { return _soundEffects; }
    void SetSoundEffects(float volume) { Assign(_soundEffects, volume); }
    float Voices() const { return _voices; }
    void SetVoices(float volume) { Assign(_voices, volume); }

    /// The volume that applies to `type`.
    float Get(Audio::AudioType type) const;
    /// Sets the volume of `type`; false (and nothing changes) for a value outside 0-1.
    bool Set(Audio::AudioType type, float volume);
    /// True for 0 to 1, both ends included.
    static bool InRange(float volume) { return volume >= VolumeMin && volume <= VolumeMax; }

private:
    static void Assign(float& slot, float volume) {
        if (InRange(volume)) slot = volume;
    }

    float _music = DefaultVolume;
    float _soundEffects = DefaultVolume;
    float _voices = DefaultVolume;
};

}  // namespace Quillfin::UI::Settings
