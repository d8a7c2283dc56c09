#pragma once
// The synthesiser's sound buffers: float samples at 44.1 kHz, mixed with optional wrap-around for loops,
// levelled and written as 16-bit WAV.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

/// A mono sound, as an instrument makes it.
using Mono = std::vector<float>;

/// Seconds to samples, rounded.
std::size_t Samples(double seconds);

/// A stereo mix of a fixed length. In a looping mix, whatever rings past the end continues at the
/// beginning, so the last sample flows into the first without a click.
class Mix {
public:
    Mix(double seconds, bool loop);
    /// Adds `sound` starting at `start` seconds, at `gain`, panned from -1 (left) to 1 (right).
    void Add(const Mono& sound, double start, float gain, float pan = 0);
    /// Scales to `rmsDb` (dBFS), then lowers it if any peak would pass `peakDb`.
    void Level(double rmsDb, double peakDb = -1.0);
    double Seconds() const { return static_cast<double>(_left.size()) / kRate; }
    /// Writes 16-bit PCM, stereo or (when `mono`) the channels averaged. Returns false on a write error.
    bool Write(const std::filesystem::path& path, bool mono) const;

private:
    std::vector<float> _left, _right;
    bool _loop;
};

/// Small deterministic generator, so every build makes the same sounds.
class Random {
public:
    explicit Random(std::uint32_t seed) : _state(seed ? seed : 1) {}
    /// Uniform in [0, 1).
    double Next();
    /// Uniform integer in [0, n).
    int Below(int n) { return static_cast<int>(Next() * n); }

private:
    std::uint32_t _state;
};

/// Frequency in Hz of a MIDI note number (60 = C4 = 261.63 Hz).
double NoteFrequency(int midi);

}  // namespace Synth
