/*
 * Keeps one volume per audio type, with a range check guarding each write.
 */
#include "game/audio/VolumeSettings.h"

namespace Quillfin::UI::Settings {

float VolumeSettings::Get(Audio::AudioType type) const {
    switch (type) {
        case Audio::AudioType::Music:
            return _music;
        case Audio::AudioType::SoundEffect:
            return _soundEffects;
        case Audio::AudioType::Voice:
            return _voices;
    }
    // Reached only for a number that matches no enumerator, such as 3; Set refuses the same
    // number.
    return DefaultVolume;
}

bool VolumeSettings::Set(Audio::AudioType type, float volume) {
    // Checked before any write, so a refused value leaves the old one; UpdateVolume relies on
    // false to skip the sources and the saving.
    if (!InRange(volume)) return false;
    switch (type) {
        case Audio::AudioType::Music:
            _music = volume;
            return true;
        case Audio::AudioType::SoundEffect:
            _soundEffects = volume;
            return true;
        case Audio::AudioType::Voice:
            _voices = volume;
            return true;
    }
    return false;
}

}  // namespace Quillfin::UI::Settings
