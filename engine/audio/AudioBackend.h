#pragma once
// Where sound goes: a device (SDL_mixer) or nowhere (silent). Playback positions and ends are kept by the
// AudioSystem on the game clock, so both backends behave the same to the game; a backend only renders.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// "sdl" or "silent".
    virtual const char* Name() const = 0;
    /// Starts a clip from its beginning at `volume` (0-1). Returns a voice id (>= 0), or -1 when it cannot
    /// play.
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    /// Ends a voice now; its id is not used again.
    virtual void Stop(int voice) = 0;
    /// The game clock says the voice has played to its end: a device lets the little it still holds in its
    /// buffer sound out instead of cutting it. Its id is not used again.
    virtual void Finish(int voice) { Stop(voice); }
    /// The game clock moved on by `seconds` (called once a frame). A lockstep device holds the game until it
    /// has mixed that far; any other ignores it.
    virtual void Advance(double /*seconds*/) {}
};

/// Opens the default sound device through SDL_mixer at 44.1 kHz stereo, mixing in floats with a limiter on
/// the sum (MixLimiter). Returns null and sets `error` when no device can be opened. SDL_AUDIODRIVER=disk
/// writes the mix to a file instead (32-bit float samples, paced at real time); with `lockstep` the game
/// keeps pace with the device, so that a capture of a headless run holds every sound where the game played
/// it.
std::unique_ptr<AudioBackend> CreateSdlAudioBackend(std::string& error, bool lockstep = false);

}  // namespace Engine
