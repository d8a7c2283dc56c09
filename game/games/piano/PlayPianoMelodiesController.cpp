/*
 * Supplies the melodies as fixed tables of note names and waits, and turns the chosen one into the
 * steps of the inherited melody game. InitializeSteps reads the choice from
 * PlayPianoMelodies::Melody, which is shared between scenes, so it must be set before the steps
 * are built. Nothing here plays a note or keeps time.
 */
#include "game/games/piano/PlayPianoMelodiesController.h"

#include <string_view>

#include "engine/scene/Fields.h"
#include "game/games/piano/Note.h"
#include "game/shell/PlayPianoMelodies.h"

namespace Quillfin::Games::PlayPiano {

// The tables are static locals, built on the first call and kept until the program ends, so the
// returned reference stays valid for callers.
const std::vector<PlayPianoMelodiesController::TableStep>& PlayPianoMelodiesController::Table(int melody) {
    // Nine steps, up from Do to Sol and back down; this table also serves as the fallback.
    static const std::vector<TableStep> gamme{{"Do", 0.3f}, {"Re", 0.3f},  {"Mi", 0.3f},
                                              {"Fa", 0.3f}, {"Sol", 0.3f}, {"Fa", 0.3f},
                                              {"Mi", 0.3f}, {"Re", 0.3f},  {"Do", 0}};
    static const std::vector<TableStep> auClairDeLaLune{
        {"Do", 0.3f}, {"Do", 0.3f}, {"Do", 0.3f}, {"Re", 0.3f}, {"Mi", 0.7f}, {"Re", 0.7f},
        {"Do", 0.3f}, {"Mi", 0.3f}, {"Re", 0.3f}, {"Re", 0.3f}, {"Do", 0}};
    static const std::vector<TableStep> laPerdrix{
        {"Do", 0.3f}, {"Re", 0.3f}, {"Mi", 0.7f},  {"Mi", 0.3f},  {"Mi", 0.3f},  {"Mi", 0.7f},
        {"Mi", 0.3f}, {"Fa", 0.3f}, {"Sol", 0.7f}, {"Sol", 0.3f}, {"Sol", 0.3f}, {"Sol", 0.7f},
        {"Fa", 0.3f}, {"Mi", 0.3f}, {"Re", 0.7f},  {"Re", 0.3f},  {"Re", 0.3f},  {"Re", 0.7f},
        {"Mi", 0.3f}, {"Re", 0.3f}, {"Do", 0.7f},  {"Do", 0.3f},  {"Do", 0.3f},  {"Do", 0}};
    static const std::vector<TableStep> melody1{
        {"Do", 0.3f},  {"Re", 0.3f}, {"Mi", 0.3f}, {"Fa", 0.3f}, {"Sol", 0.7f}, {"Mi", 0.3f},
        {"Sol", 0.3f}, {"Fa", 0.7f}, {"Re", 0.3f}, {"Fa", 0.3f}, {"Mi", 0.7f},  {"Do", 0.3f},
        {"Mi", 0.3f},  {"Re", 0.7f}, {"Do", 0.3f}, {"Do", 0.3f}, {"Do", 0}};
    static const std::vector<TableStep> melody2{
        {"Do", 0.3f}, {"Re", 0.3f}, {"Mi", 0.3f},  {"Re", 0.3f},  {"Mi", 0.3f}, {"Fa", 0.3f},
        {"Mi", 0.3f}, {"Fa", 0.3f}, {"Sol", 0.7f}, {"Sol", 0.3f}, {"Fa", 0.3f}, {"Mi", 0.3f},
        {"Fa", 0.3f}, {"Mi", 0.3f}, {"Re", 0.3f},  {"Mi", 0.3f},  {"Re", 0.3f}, {"Do", 0}};
    static const std::vector<TableStep> tabac{
        {"Do", 0.2f}, {"Re", 0.2f}, {"Mi", 0.2f}, {"Do", 0.2f}, {"Re", 0.6f},  {"Re", 0.2f}, {"Mi", 0.2f},
        {"Fa", 0.6f}, {"Fa", 0.6f}, {"Mi", 1.4f}, {"Do", 0.2f}, {"Re", 0.2f},  {"Mi", 0.2f}, {"Do", 0.2f},
        {"Re", 0.6f}, {"Re", 0.2f}, {"Mi", 0.2f}, {"Fa", 0.6f}, {"Sol", 0.6f}, {"Do", 0.2f}};
    // A wait of 0 also occurs inside this melody, not just on its last step, so 0 must not be read
    // as the end.
    static const std::vector<TableStep> jingleBells{
        {"Mi", 0.2f}, {"Mi", 0.2f},  {"Mi", 0.7f},  {"Mi", 0.2f}, {"Mi", 0.2f}, {"Mi", 0.7f},
        {"Mi", 0.2f}, {"Sol", 0.2f}, {"Do", 0.4f},  {"Re", 0},    {"Mi", 1.6f}, {"Fa", 0.2f},
        {"Fa", 0.2f}, {"Fa", 0.4f},  {"Fa", 0},     {"Fa", 0.2f}, {"Mi", 0.2f}, {"Mi", 0.4f},
        {"Mi", 0},    {"Sol", 0.2f}, {"Sol", 0.2f}, {"Fa", 0.2f}, {"Re", 0.2f}, {"Do", 0}};
    switch (melody) {
        case AuClairDeLaLune:
            return auClairDeLaLune;
        case LaPerdrix:
            return laPerdrix;
        case Melody1:
            return melody1;
        case Melody2:
            return melody2;
        case Tabac:
            return tabac;
        case JingleBells:
            return jingleBells;
        // Any number without a case gets the scale, so the result is never an empty table.
        default:
            return gamme;
    }
}

void PlayPianoMelodiesController::VisitFields(Engine::FieldVisitor& v) {
    PlayPianoMelody::VisitFields(v);
    // The number the menu set before loading the scene (shared by every melody scene).
    v.State("Melody", PlayPianoMelodies::Melody);
    v.State("DefaultMelody", PlayPianoMelodies::DefaultMelody);
}

void PlayPianoMelodiesController::InitializeSteps() {
    // Emptied first, so that a second call replaces the steps instead of adding the melody again.
    _steps.clear();
    for (const TableStep& step : Table(PlayPianoMelodies::Melody)) {
        const std::string_view note = step.note;
        // Do is the starting value, so a name matching none of the tests below would also land on
        // the Do shell. The names differ, so at most one test changes it.
        int index = DoIndex;
        if (note == Note::Re) index = ReIndex;
        if (note == Note::Mi) index = MiIndex;
        if (note == Note::Fa) index = FaIndex;
        if (note == Note::Sol) index = SolIndex;
        // Keeps the table's order and waits: {"Sol", 0.3f} becomes the shell at SolIndex with a
        // wait of 0.3.
        _steps.emplace_back(ShellAt(index), step.wait);
    }
}

}  // namespace Quillfin::Games::PlayPiano
