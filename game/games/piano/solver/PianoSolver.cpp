/*
 * Plays the piano games from the outside, through the robot's taps, the sounds it heard and the
 * fields it can read by name. Both Play methods return an empty string on success and a message
 * starting with the game id at the first thing that does not fit. The melody solver waits for the
 * spoken cue, then taps whichever shell is enabled until the game reports its ending. The
 * free-play solver sweeps over the shells and compares sounds and flying symbols before and after
 * each tap.
 */
#include "game/games/piano/solver/PianoSolver.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Mossaria {

namespace {

using Json = nlohmann::json;

// Component and field names are matched as text, so renaming one in the game means changing it
// here as well.
constexpr const char* kMelodyController = "PlayPianoMelodies";
constexpr const char* kYourTurn = "PlayPianoMelody2";
// The longest tune, with its pauses, lasts under 20 s.
constexpr double kTuneTimeout = 40;
constexpr double kStepTimeout = 3;
const char* const kNotes[] = {"Do", "Re", "Mi", "Fa", "Sol"};

bool IsNote(const std::string& name) {
    return std::find(std::begin(kNotes), std::end(kNotes), name) != std::end(kNotes);
}

std::vector<Engine::GameObject*> Shells(Robot& robot) {
    return robot.FindWithComponent("ShellNote");
}

std::string NoteOf(Robot& robot, Engine::GameObject& shell) {
    const Json note = robot.Field(shell, "ShellNote", "Note");
    return note.is_string() ? note.get<std::string>() : "";
}

// The one shell the child may play, or null (before the turn, after the last note).
Engine::GameObject* LitShell(Robot& robot) {
    // Takes the first enabled shell it finds. Shells start out enabled, so the answer means the
    // right shell only once the demonstration has disabled them all.
    for (Engine::GameObject* shell : Shells(robot))
        if (robot.Field(*shell, "ShellNote", "_isEnabled") == Json(true)) return shell;
    return nullptr;
}

int IntField(Robot& robot, Engine::GameObject& o, const char* component, const char* field) {
    const Json value = robot.Field(o, component, field);
    // The fallback -2 lies below -1, the value _currentStep has before the turn, so an unreadable
    // field can never look like progress.
    return value.is_number_integer() ? value.get<int>() : -2;
}

bool BoolField(Robot& robot, Engine::GameObject& o, const char* component, const char* field) {
    // A missing field or one that is not a boolean compares unequal and reads as false.
    return robot.Field(o, component, field) == Json(true);
}

std::vector<std::string> NotesHeard(Robot& robot, double since) {
    std::vector<std::string> notes;
    // Other sound effects share this channel, so only the five note names are kept, in the order
    // they are reported.
    for (const std::string& name : robot.NamesHeardSince(since, "SoundEffect"))
        if (IsNote(name)) notes.push_back(name);
    return notes;
}

bool HeardYourTurn(Robot& robot, double since) {
    for (const std::string& name : robot.NamesHeardSince(since, "Voice"))
        if (name == kYourTurn) return true;
    return false;
}

std::vector<std::uint64_t> FlyingNotes(Robot& robot) {
    std::vector<std::uint64_t> ids;
    for (Engine::GameObject* o : robot.FindWithComponent("MusicalNote"))
        ids.push_back(o->Id());
    return ids;
}

}  // namespace

std::string PianoMelodySolver::Play(Robot& robot, const std::string& gameId) {
    // Only sounds from this moment on are counted. When the tune is heard out, the call has to
    // come before its first note, or the recorded tune would lack its beginning and disagree with
    // the lit shells.
    const double start = robot.Time();
    const auto games = robot.FindWithComponent(kMelodyController);
    if (games.empty()) return gameId + ": no melody game on screen";
    Engine::GameObject& game = *games.front();
    if (Shells(robot).empty()) return gameId + ": no shells";

    // Listen to the tune as a child would, or skip it after its first notes.
    std::vector<std::string> tune;
    if (_skip) {
        if (!robot.WaitUntil([&] { return NotesHeard(robot, start).size() >= 3; }, kTuneTimeout))
            return gameId + ": the tune did not start";
        bool pressed = false;
        for (const Json& w : robot.Widgets())
            if (w["name"] == "SkipButton" && w["interactable"] == Json(true))
                pressed = robot.Click(w["id"].get<std::uint64_t>());
        // A button that is absent, not interactable or refuses the click ends the run here,
        // instead of letting the solver hear out a tune it was meant to skip.
        if (!pressed) return gameId + ": no skip button to press";
    }
    if (!robot.WaitUntil([&] { return HeardYourTurn(robot, start); }, kTuneTimeout))
        return gameId + ": never heard \"your turn\"";
    // After a skip the tune stays empty, which switches off the comparison with the lit shells
    // below.
    if (!_skip) tune = NotesHeard(robot, start);

    // Play it back on the lit shell, one note at a time; a heard tune must agree with what is lit.
    for (size_t played = 0;; ++played) {
        // Checked before looking for a lit shell, because after the last note all of them are dark
        // and a won game would be reported as a failure.
        if (BoolField(robot, game, kMelodyController, "_ending")) return "";
        Engine::GameObject* shell = LitShell(robot);
        if (!shell) return gameId + ": no lit shell at note " + std::to_string(played + 1);
        const std::string note = NoteOf(robot, *shell);
        // For a tune of Do, Do, Re, the third round (played is 2) must find Re lit, and a fourth
        // lit shell is one too many.
        if (!tune.empty() && (played >= tune.size() || tune[played] != note))
            return gameId + ": note " + std::to_string(played + 1) + " lit " + note + " but the tune had " +
                   (played < tune.size() ? tune[played] : std::string("no more notes"));
        // Read before the tap, since the step may already have moved on when the tap returns.
        const int step = IntField(robot, game, kMelodyController, "_currentStep");
        robot.Wait(0.15);  // a child's moment between notes
        if (!robot.Tap(*shell)) return gameId + ": the touch on " + note + " was refused";
        if (!robot.WaitUntil(
                [&] {
                    return BoolField(robot, game, kMelodyController, "_ending") ||
                           IntField(robot, game, kMelodyController, "_currentStep") > step;
                },
                kStepTimeout))
            return gameId + ": touching the lit " + note + " did not count";
        // Stops a turn that keeps counting touches without ever ending: played reaches 201 after
        // the 202nd counted touch.
        if (played > 200) return gameId + ": the tune never ends";
    }
}

std::string PianoFreeSolver::Play(Robot& robot, const std::string& gameId) {
    std::vector<Engine::GameObject*> shells = Shells(robot);
    if (shells.empty()) return gameId + ": no shells";
    const double start = robot.Time();
    int notes = 0;
    for (size_t i = 0; robot.Time() - start < PlaySeconds; ++i) {
        if (robot.Stopping()) return gameId + ": stopped";
        // Up the scale and back down, as children do.
        const size_t n = shells.size();
        // Five shells give a period of 8: rounds 0 to 4 go up, then 5, 6 and 7 map to shells 3, 2
        // and 1, and round 8 starts again at 0. A single shell would give a period of 0, so 1 is
        // used to avoid dividing by zero.
        const size_t round = i % (2 * n - 2 > 0 ? 2 * n - 2 : 1);
        Engine::GameObject& shell = *shells[round < n ? round : 2 * n - 2 - round];
        const std::string note = NoteOf(robot, shell);
        // Ids are kept rather than a count, because one symbol leaving while another takes off
        // would leave the count unchanged.
        const std::vector<std::uint64_t> flying = FlyingNotes(robot);
        const double before = robot.Time();
        if (!robot.Tap(shell)) return gameId + ": the touch on " + note + " was refused";
        // Nothing waits between the tap and this check, so the note has to have sounded by the
        // time Tap returns.
        const std::vector<std::string> heard = NotesHeard(robot, before);
        if (heard.size() != 1 || heard.front() != note)
            return gameId + ": touching " + note + " sounded " + std::to_string(heard.size()) + " notes";
        // Exactly one note took off (others may have left the screen in the meantime).
        int newNotes = 0;
        for (std::uint64_t id : FlyingNotes(robot))
            newNotes += std::find(flying.begin(), flying.end(), id) == flying.end();
        if (newNotes != 1)
            return gameId + ": touching " + note + " sent " + std::to_string(newNotes) + " notes flying";
        ++notes;
        robot.Wait(0.25);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.0f s, %d notes", PlaySeconds, notes);
    // Set only after a full run; a failed one returns earlier and leaves the text as it was.
    _played = text;
    return "";
}

void RegisterPianoSolvers(SolverRegistry& registry) {
    registry.Add("PlayPianoFree", [] { return std::make_unique<PianoFreeSolver>(); });
    for (int melody = 1; melody <= 7; ++melody)
        // One melody is skipped after its first notes, as an impatient child would.
        registry.Add("PlayPianoMelody" + std::to_string(melody),
                     [melody] { return std::make_unique<PianoMelodySolver>(melody == 4); });
}

}  // namespace Mossaria
