/*
 * Mixes mono sounds into stereo and writes the result as a WAV file. Sounds are summed into two
 * float channels of equal length, the sum is scaled as a whole, and only then is it turned into
 * 16-bit samples. Sums may pass 1.0 along the way, since clipping happens only at that last step,
 * so levelling belongs after the last added sound and before writing.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Synth {

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

double NoteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The state must not be zero, as shifts and xors would keep it there. The top 24 bits divided by
// 2^24 give at most 1 - 2^-24, so 1 is never reached.
double Random::Next() {
    // xorshift32
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return (_state >> 8) / 16777216.0;
}

Mix::Mix(double seconds, bool loop) : _left(Samples(seconds)), _right(Samples(seconds)), _loop(loop) {}

void Mix::Add(const Mono& sound, double start, float gain, float pan) {
    // An empty mix would make the modulo below divide by zero.
    if (_left.empty()) return;
    // Constant-power pan.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4;
    // In the centre the angle is pi/4, so both sides get about 0.707 of the gain.
    const float gl = gain * static_cast<float>(std::cos(angle)),
                gr = gain * static_cast<float>(std::sin(angle));
    const std::size_t length = _left.size();
    std::size_t at = Samples(start);
    for (float s : sound) {
        if (at >= length) {
            if (!_loop) break;
            at %= length;
        }
        _left[at] += s * gl;
        _right[at] += s * gr;
        ++at;
    }
}

void Mix::Level(double rmsDb, double peakDb) {
    double sum = 0, peak = 0;
    for (std::size_t i = 0; i < _left.size(); ++i) {
        sum += _left[i] * _left[i] + _right[i] * _right[i];
        peak = std::max(
            {peak, static_cast<double>(std::fabs(_left[i])), static_cast<double>(std::fabs(_right[i]))});
    }
    // Silent or empty mixes stay as they are; the divisions below need a non-zero level.
    if (sum <= 0) return;
    const double rms = std::sqrt(sum / (2.0 * static_cast<double>(_left.size())));
    double gain = std::pow(10.0, rmsDb / 20) / rms;
    // The smaller gain wins: with RMS 0.05, peak 0.8 and targets of -22 and -1 dB, 1.59 is cut to
    // about 1.11.
    gain = std::min(gain, std::pow(10.0, peakDb / 20) / peak);
    for (auto* channel : {&_left, &_right})
        for (float& s : *channel)
            s = static_cast<float>(s * gain);
}

namespace {
// Low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
std::int16_t ToPcm(float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}
}  // namespace

bool Mix::Write(const std::filesystem::path& path, bool mono) const {
    std::filesystem::create_directories(path.parent_path());
    // Written beside its place, then moved, so a broken build never leaves half a file.
    const auto temporary = std::filesystem::path(path.string() + ".part");
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        const std::uint16_t channels = mono ? 1 : 2;
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(_left.size() * channels * 2);
        out.write("RIFF", 4);
        // 36 is 4 bytes for "WAVE", 24 for the format chunk and 8 for the data header.
        Put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);
        Put16(out, channels);
        Put32(out, kRate);
        Put32(out, kRate * channels * 2u);
        Put16(out, static_cast<std::uint16_t>(channels * 2));
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, dataBytes);
        for (std::size_t i = 0; i < _left.size(); ++i) {
            if (mono) {
                Put16(out, static_cast<std::uint16_t>(ToPcm((_left[i] + _right[i]) * 0.5f)));
            } else {
                Put16(out, static_cast<std::uint16_t>(ToPcm(_left[i])));
                Put16(out, static_cast<std::uint16_t>(ToPcm(_right[i])));
            }
        }
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

}  // namespace Synth
