/*
 * Builds each voice sample by sample: an oscillator or filtered noise gives the raw wave, a decay
 * or pitch curve shapes it, and Edge fades both ends to avoid clicks. Steady tones compute their
 * sines directly from time, while gliding ones add up a phase. Only the noise voice draws on the
 * caller's random generator, so the others give the same samples for the same arguments.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace Synth {

namespace {

// Rises over `attack` seconds and falls to zero over `release` at the end, so no sound starts or stops
// with a jump.
double Edge(double t, double total, double attack, double release) {
    double g = 1;
    // Half a cosine wave: gain 0 at t = 0, 0.5 midway through the attack and 1 at its end.
    if (attack > 0 && t < attack) g *= 0.5 - 0.5 * std::cos(kPi * t / attack);
    const double left = total - t;
    // Clamping at zero keeps the gain at 0 for a time past the end, where the cosine would rise
    // again.
    if (release > 0 && left < release) g *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, left) / release);
    return g;
}

// A two-pole resonator (band-pass) for shaping noise and vowels.
class Resonator {
public:
    Resonator(double frequency, double bandwidth) {
        const double r = std::exp(-kPi * bandwidth / kRate);
        _a1 = 2 * r * std::cos(2 * kPi * frequency / kRate);
        // The poles lie at radius r, below 1 for a positive bandwidth, so the ringing dies out; a
        // wider band gives a smaller r and a shorter ring.
        _a2 = -r * r;
        _gain = 1 - r;
    }
    // Carries the last two outputs forward, so feed samples in order and use a fresh resonator for
    // each sound.
    double Step(double x) {
        const double y = _gain * x + _a1 * _y1 + _a2 * _y2;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    double _a1, _a2, _gain, _y1 = 0, _y2 = 0;
};

}  // namespace

Mono Bell(double frequency, double seconds, double brightness) {
    // Partials slightly stretched like a glockenspiel's, but close enough to harmonic that the pitch is
    // clear.
    const double ratios[] = {1.0, 2.0, 3.0, 4.07, 5.2};
    const double levels[] = {1.0, 0.45, 0.22, 0.1, 0.05};
    Mono out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0;
        for (int p = 0; p < 5; ++p) {
            const double f = frequency * ratios[p];
            // Skips partials close to or above half the sample rate, which would fold back as
            // false lower tones.
            if (f > kRate * 0.45) continue;
            // The fundamental ignores brightness; the others scale from 0.3 at 0 through 1.0 at
            // 0.5 to 1.7 at 1.
            const double level = p == 0 ? 1.0 : levels[p] * (0.3 + 1.4 * brightness);
            // Decay is relative to the length: at the end the fundamental is down to exp(-2.4),
            // about 0.09, whatever `seconds` is.
            s += level * std::exp(-t * (1.6 + 2.2 * p) / seconds * 1.5) * std::sin(2 * kPi * f * t);
        }
        out[i] = static_cast<float>(0.5 * s * Edge(t, seconds, 0.004, std::min(0.08, seconds / 4)));
    }
    return out;
}

Mono Mallet(double frequency, double seconds) {
    Mono out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The overtone two octaves up gives the knock: after 0.1 s it has decayed to 0.05 of its
        // start, the fundamental to 0.61. These rates are absolute, so a longer note adds only
        // tail.
        const double s = std::sin(2 * kPi * frequency * t) * std::exp(-t * 5) +
                         0.25 * std::sin(2 * kPi * frequency * 4 * t) * std::exp(-t * 30);
        out[i] = static_cast<float>(0.5 * s * Edge(t, seconds, 0.003, std::min(0.05, seconds / 3)));
    }
    return out;
}

Mono Pad(const std::vector<double>& frequencies, double seconds) {
    Mono out(Samples(seconds));
    // The two fades take at most 5/6 of the length, so they never overlap: 0.9 s gives 0.3 s in
    // and 0.45 s out.
    const double attack = std::min(0.6, seconds / 3), release = std::min(0.8, seconds / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0;
        for (double f : frequencies) {
            // Two slightly detuned copies make the chord breathe.
            s += std::sin(2 * kPi * f * 0.998 * t) + std::sin(2 * kPi * f * 1.002 * t + 1.0);
            s += 0.15 * std::sin(2 * kPi * f * 2 * t);
        }
        // Dividing by the note count keeps big chords from growing louder; the minimum of 1 makes
        // an empty chord silent instead of 0/0.
        out[i] = static_cast<float>(0.15 * s / std::max<std::size_t>(1, frequencies.size()) *
                                    Edge(t, seconds, attack, release));
    }
    return out;
}

Mono Bass(double frequency, double seconds) {
    Mono out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double s = std::sin(2 * kPi * frequency * t) + 0.2 * std::sin(2 * kPi * frequency * 2 * t);
        out[i] = static_cast<float>(0.6 * s * std::exp(-t * 1.2) *
                                    Edge(t, seconds, 0.015, std::min(0.1, seconds / 3)));
    }
    return out;
}

Mono Glide(double from, double to, double seconds, double vibrato) {
    Mono out(Samples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Equal times cover equal musical intervals: 520 to 780 Hz passes about 637 halfway, not
        // 650. Both ends must be above zero. Vibrato sways the pitch by 3%, and 0 leaves it
        // steady.
        const double f =
            from * std::pow(to / from, t / seconds) * (1 + 0.03 * std::sin(2 * kPi * vibrato * t));
        // Summing the phase keeps the wave continuous as f changes; sin(2 * pi * f * t) would
        // sound the wrong pitch.
        phase += 2 * kPi * f / kRate;
        const double s = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        out[i] = static_cast<float>(
            0.5 * s * Edge(t, seconds, std::min(0.03, seconds / 4), std::min(0.15, seconds / 3)));
    }
    return out;
}

Mono Bubble(double frequency, double seconds) {
    Mono out(Samples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Climbs linearly to 2.5 times the start, so 600 Hz ends near 1500.
        const double f = frequency * (1 + 1.5 * t / seconds);
        phase += 2 * kPi * f / kRate;
        out[i] = static_cast<float>(0.6 * std::sin(phase) * std::exp(-t * 4 / seconds) *
                                    Edge(t, seconds, 0.002, 0.02));
    }
    return out;
}

Mono NoiseBurst(double seconds, double tone, Random& random) {
    Mono out(Samples(seconds));
    Resonator band(600 + 5000 * tone, 1500 + 3000 * tone);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Takes one random number per sample, so a changed length also changes later sounds that
        // share the generator.
        const double n = band.Step(random.Next() * 2 - 1) * 6;
        out[i] = static_cast<float>(n * std::exp(-t * 6 / seconds) * Edge(t, seconds, 0.001, 0.01));
    }
    return out;
}

Mono Ha(double pitch, double seconds) {
    Mono out(Samples(seconds));
    Resonator first(800, 120), second(1250, 150);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += pitch * (1 - 0.15 * t / seconds) / kRate;
        // Phase counts cycles here, not radians; keeping the fraction makes the sawtooth jump back
        // once per cycle.
        phase -= std::floor(phase);
        const double buzz = 2 * phase - 1;  // a sawtooth: rich in the harmonics the formants pick out
        const double s = first.Step(buzz) + 0.7 * second.Step(buzz);
        // The fade-out takes 60% of the length, so repeated calls sound like separate syllables.
        out[i] = static_cast<float>(3.0 * s * Edge(t, seconds, 0.02, seconds * 0.6));
    }
    return out;
}

}  // namespace Synth
