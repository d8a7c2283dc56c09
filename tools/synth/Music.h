#pragma once
// Looping background music, composed from a style: chords, a bass, an arpeggio, a melody and bubbles.
#include <string>
#include <vector>

#include "Signal.h"

namespace Synth {

/// A chord by its root (MIDI note of the bass, 36-47) and whether it is minor.
struct Chord {
    int root;
    bool minor = false;
};

/// What makes one piece differ from another.
struct MusicStyle {
    double bpm = 90;
    int bars = 16;                 // four beats each; the loop is bars x 4 beats long
    std::vector<Chord> chords;     // one per bar, repeated over the piece
    std::vector<int> melodyScale;  // MIDI notes the melody walks over, low to high
    std::uint32_t seed = 1;
    double melodyDensity = 0.5;  // chance of a note on each eighth
    bool malletMelody = false;   // mallets instead of bells
    double brightness = 0.4;     // of the melody bells
    int arpeggioPerBeat = 2;     // 0: none
    bool sleighBells = false;
    float padGain = 0.5f, bassGain = 0.5f, arpeggioGain = 0.18f, melodyGain = 0.4f;
};

/// Renders the piece as a seamless loop of exactly bars x 4 beats.
Mix Compose(const MusicStyle& style);

/// The game's pieces by clip name: "music/main" and the scene musics.
struct Piece {
    std::string clip;
    MusicStyle style;
};
std::vector<Piece> GamePieces();

}  // namespace Synth
