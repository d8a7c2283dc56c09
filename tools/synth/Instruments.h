#pragma once
// The synthesiser's voices: each returns a mono sound whose first and last samples are silent.
#include "Signal.h"

namespace Synth {

/// A soft struck bell: near-harmonic partials that die away, the higher ones sooner. `seconds` is the full
/// length including the ring; `brightness` (0-1) sets how much of the upper partials sounds.
Mono Bell(double frequency, double seconds, double brightness = 0.5);
/// A wooden mallet note (marimba-like): a short, round tone for arpeggios.
Mono Mallet(double frequency, double seconds);
/// A slow, warm chord of the given frequencies that swells in and out over `seconds`.
Mono Pad(const std::vector<double>& frequencies, double seconds);
/// A round bass note.
Mono Bass(double frequency, double seconds);
/// A tone gliding from `from` to `to` Hz (exponentially) under a smooth envelope; `vibrato` in Hz of wobble.
Mono Glide(double from, double to, double seconds, double vibrato = 0);
/// A bubble's "bloop": a sine whose pitch rises quickly, as a real bubble's resonance does.
Mono Bubble(double frequency, double seconds);
/// Filtered noise with a fast attack and an exponential decay; `tone` (0-1) from dark to bright.
Mono NoiseBurst(double seconds, double tone, Random& random);
/// A laughing "ha" of the given pitch: a buzzy tone shaped by two vowel formants.
Mono Ha(double pitch, double seconds);

}  // namespace Synth
