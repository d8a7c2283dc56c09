#pragma once
// The final mix's safety and the music's step back under a voice: plain arithmetic, no device, so that the
// rules can be checked sample by sample.
#include <cstddef>

namespace Engine {

/// A peak limiter for the summed mix (interleaved float frames, full scale = 1): below the ceiling a sample
/// passes untouched; above it the gain falls at once to keep it there and comes back slowly, so a win's
/// effect, voice and music summed never reach full scale and never click.
class MixLimiter {
public:
    /// -1 dBFS: a little room left for the device's own conversion.
    static constexpr float kCeiling = 0.891f;
    /// The gain returns to 1 over about this long once the loud part is over.
    static constexpr double kReleaseSeconds = 0.25;

    explicit MixLimiter(int sampleRate = 44100, int channels = 2);
    /// Limits `frames` frames of `channels` interleaved samples in place.
    void Process(float* samples, std::size_t frames);
    /// The gain applied to the last frame (1 when nothing was limited).
    float Gain() const { return _gain; }

private:
    int _channels;
    float _release;  // added back to the gain per frame
    float _gain = 1.0f;
};

/// The music's gain while a voice speaks: down by kDepthDb within kAttackSeconds of a voice starting, back up
/// over kReleaseSeconds once no voice sounds, in steps of one game frame.
class MusicDucking {
public:
    static constexpr float kDepthDb = -8.0f;
    static constexpr double kAttackSeconds = 0.1;
    static constexpr double kReleaseSeconds = 0.6;

    /// Moves on by `seconds` with a voice sounding or not; returns the music's gain (0-1).
    float Advance(bool voiceSounding, double seconds);
    float Gain() const;
    /// The gain's depth in dB (0 when the music is at its full level).
    float Db() const { return _db; }

private:
    float _db = 0;
};

}  // namespace Engine
