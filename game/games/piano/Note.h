#pragma once
// The note names the shells carry, and the sound of each.
#include <optional>
#include <string_view>

#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Games::PlayPiano {

/// The five notes of the piano, left to right.
struct Note {
    static constexpr std::string_view Do = "Do";
    static constexpr std::string_view Re = "Re";
    static constexpr std::string_view Mi = "Mi";
    static constexpr std::string_view Fa = "Fa";
    static constexpr std::string_view Sol = "Sol";

    /// The sound of a note name (the sound has the note's own name), or nothing for any other string.
    static std::optional<Audio::AudioIdentifier> Sound(std::string_view note) {
        if (note == Do) return Audio::AudioIdentifier::Do;
        if (note == Re) return Audio::AudioIdentifier::Re;
        if (note == Mi) return Audio::AudioIdentifier::Mi;
        if (note == Fa) return Audio::AudioIdentifier::Fa;
        if (note == Sol) return Audio::AudioIdentifier::Sol;
        return std::nullopt;
    }
};

}  // namespace Quillfin::Games::PlayPiano
