#pragma once
// The seven built-in melodies of the shared "PlayPianoMelody" scene; which one plays is the melody number
// the menu set before loading the scene.
#include <vector>

#include "game/games/piano/PlayPianoMelody.h"

namespace Quillfin::Games::PlayPiano {

class PlayPianoMelodiesController : public PlayPianoMelody {
public:
    // The melody numbers.
    static constexpr int Gamme = 1;
    static constexpr int AuClairDeLaLune = 2;
    static constexpr int LaPerdrix = 3;
    static constexpr int Melody1 = 4;
    static constexpr int Melody2 = 5;
    static constexpr int Tabac = 6;
    static constexpr int JingleBells = 7;

    /// One note of a melody's table: the note name and the pause after it beyond NotePressTime.
    struct TableStep {
        const char* note;
        float wait;
    };
    /// The table of a melody number; any number other than 2 to 7 plays the scale.
    static const std::vector<TableStep>& Table(int melody);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void InitializeSteps() override;
};

}  // namespace Quillfin::Games::PlayPiano
