#pragma once
// A sound loaded into memory: 16-bit samples, mono or stereo, at the rate the file was made at.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeldBytes.h"

namespace Engine {

/// Immutable once made; shared by every source that plays it (held by shared_ptr).
class AudioClip {
public:
    /// Reads a RIFF WAVE file (PCM 8/16/24/32-bit or 32-bit float, any channel count; channels past the
    /// second are dropped). Returns null and sets `error` ("file: what is wrong") on any problem.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path, std::string& error);
    /// Parses WAVE bytes already in memory; `label` names them in errors.
    static std::shared_ptr<const AudioClip> FromWavBytes(const std::vector<std::uint8_t>& bytes,
                                                         const std::string& label, std::string& error);
    /// A clip from interleaved samples (tests, generated tones). `channels` is 1 or 2; `sampleRate` in Hz.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate);

    /// The clip's name ("music/main"), or the file it came from.
    const std::string& Name() const { return _name; }
    /// Length in seconds.
    double Length() const { return _sampleRate > 0 ? static_cast<double>(Frames()) / _sampleRate : 0.0; }
    /// Sample frames (one sample per channel each).
    std::size_t Frames() const {
        return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0;
    }
    int Channels() const { return _channels; }
    /// Hz.
    int SampleRate() const { return _sampleRate; }
    /// Interleaved samples, left first.
    const std::vector<std::int16_t>& Samples() const { return _samples; }

    /// Bytes of samples held.
    std::int64_t Bytes() const { return static_cast<std::int64_t>(_samples.size() * sizeof(std::int16_t)); }

private:
    void Count() { _held = HeldBlock(Held::AudioClips, Bytes()); }

    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels = 1;
    int _sampleRate = 44100;
    HeldBlock _held;
};

}  // namespace Engine
