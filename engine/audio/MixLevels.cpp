/*
 * Computes gains for two purposes: limiting the peaks of a mix sample by sample, and fading music
 * down and up in decibels. Both keep their state between calls, so blocks and frames must be
 * passed in playing order.
 */
#include "engine/audio/MixLevels.h"

#include <algorithm>
#include <cmath>

namespace Engine {

MixLimiter::MixLimiter(int sampleRate, int channels)
    : _channels(std::max(1, channels)),
      _release(static_cast<float>(1.0 / (kReleaseSeconds * std::max(1, sampleRate)))) {}

void MixLimiter::Process(float* samples, std::size_t frames) {
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(_channels);
        float peak = 0;
        for (int c = 0; c < _channels; ++c)
            peak = std::max(peak, std::fabs(frame[c]));
        // The gain recovers linearly, and never lets this frame past the ceiling: no overshoot to clip.
        _gain = std::min(1.0f, _gain + _release);
        // One gain serves all channels, which keeps their balance. A peak of 1.5 gives 0.891 / 1.5
        // = 0.594.
        if (peak * _gain > kCeiling) _gain = kCeiling / peak;
        if (_gain >= 1.0f) continue;
        for (int c = 0; c < _channels; ++c)
            frame[c] *= _gain;
    }
}

// The depth is negative, so adding lowers the level. At 1/30 s a step is 2.67 dB down, reaching -8
// dB in three frames.
float MusicDucking::Advance(bool voiceSounding, double seconds) {
    if (voiceSounding)
        _db = std::max(kDepthDb, _db + static_cast<float>(kDepthDb * seconds / kAttackSeconds));
    else
        _db = std::min(0.0f, _db - static_cast<float>(kDepthDb * seconds / kReleaseSeconds));
    return Gain();
}

float MusicDucking::Gain() const {
    return _db >= 0 ? 1.0f : std::pow(10.0f, _db / 20.0f);
}

}  // namespace Engine
