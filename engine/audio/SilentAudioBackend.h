#pragma once
// The backend of headless runs and tests: plays nothing, remembers what would be heard.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class SilentAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
    int Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;

    /// Voices started and not yet stopped (paused ones included).
    int ActiveVoices() const { return static_cast<int>(_voices.size()); }
    /// The volume a voice would be heard at (0 when paused or unknown).
    float HeardVolume(int voice) const;

private:
    struct Voice {
        float volume = 1;
        bool paused = false;
    };
    std::map<int, Voice> _voices;
    int _next = 0;
};

}  // namespace Engine
