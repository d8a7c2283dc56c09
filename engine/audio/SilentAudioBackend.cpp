/*
 * Keeps a table of volumes and pause flags in place of sound. Start hands out the number that the
 * other calls use, and calls with an unknown number change nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace Engine {

// The loop flag is ignored, as no time passes here. Numbers count up from 0, so a stopped voice's
// number is not handed out again.
int SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool) {
    if (!clip) return -1;
    const int id = _next++;
    _voices[id] = Voice{volume, false};
    return id;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void SilentAudioBackend::Pause(int voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = true;
}

void SilentAudioBackend::Resume(int voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = false;
}

void SilentAudioBackend::Stop(int voice) {
    _voices.erase(voice);
}

float SilentAudioBackend::HeardVolume(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() || it->second.paused ? 0.0f : it->second.volume;
}

}  // namespace Engine
