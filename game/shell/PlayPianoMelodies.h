#pragma once
// Which piano melody the shared "PlayPianoMelody" scene plays; set before the scene loads.
namespace Quillfin::Games::PlayPiano {

/// Static holder of the melody number (no range check: the piano scene decides what a number means).
struct PlayPianoMelodies {
    /// The melody played when an id carries no readable number.
    static constexpr int DefaultMelody = 1;
    /// The melody the next (or current) piano-melody scene plays.
    static inline int Melody = DefaultMelody;
};

}  // namespace Quillfin::Games::PlayPiano
