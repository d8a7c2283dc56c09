#pragma once
// The melody game: the piano plays a tune on lighting shells, then the child plays it back note by note,
// guided by the one shell that is lit; the last note wins.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "game/games/piano/PlayPianoController.h"
#include "game/games/piano/ShellNote.h"

namespace Quillfin::Games::Commons::Help {
class StaticHelp;
}

namespace Quillfin::Games::PlayPiano {

/// Demonstration (every shell dark; the skip button usable) → the child's turn (one playable shell) →
/// the end sequence → the congratulations. Each phase is entered once.
class PlayPianoMelody : public PlayPianoController {
public:
    /// Seconds between the last note and EndGame().
    static constexpr float EndGameWaiting = 1.5f;
    /// Seconds of quiet before and after the demonstration.
    static constexpr float MelodyWaitings = 1.0f;
    /// Seconds between a demonstrated note and the pause that follows it.
    static constexpr float NotePressTime = 0.2f;

    /// One note of the melody: the shell to play and the pause after it beyond NotePressTime.
    class Step {
    public:
        Step() = default;
        Step(ShellNote* n, float w) : _note(n), _wait(w) {}
        ShellNote* Note() const { return _note.Get(); }
        float Wait() const { return _wait; }

        /// Read by the driver only (the game's state, never scene data).
        void VisitFields(Engine::FieldVisitor& v) {
            v.Field("Note", _note);
            v.Field("Wait", _wait);
        }

    private:
        Engine::Ref<ShellNote> _note;
        float _wait = 0;
    };

    /// Bound to the skip button: during the demonstration, stops it and starts the child's turn at once;
    /// at any other time it does nothing.
    void SkipAnimation();
    /// A playable shell was played: the next step, or the end after the last.
    void Next() override;

    const std::vector<Step>& Steps() const { return _steps; }
    /// Index of the step the child must play next; -1 before the child's turn.
    int CurrentStep() const { return _currentStep; }
    bool Demonstrating() const { return _demonstrating; }
    bool ChildsTurn() const { return _childsTurn; }
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// Fills Steps with the melody.
    virtual void InitializeSteps() = 0;
    /// The shell found for each note at start-up (the first shell when the note has none; null when the
    /// piano has no shells at all).
    ShellNote* ShellAt(int index) const;

    std::vector<Step> _steps;
    int DoIndex = 0;
    int ReIndex = 0;
    int MiIndex = 0;
    int FaIndex = 0;
    int SolIndex = 0;

private:
    Engine::Routine PlayMelody();
    Engine::Routine EndGameRoutine();
    void YourTurn();

    Engine::Ref<Engine::GameObject> _yourTurn;
    Engine::Ref<Engine::GameObject> _skipButton;
    int _currentStep = -1;
    Engine::Ref<Commons::Help::StaticHelp> _help;
    Engine::RoutineHandle _playMelodyRoutine;
    bool _demonstrating = false;
    bool _childsTurn = false;
    bool _ending = false;
};

}  // namespace Quillfin::Games::PlayPiano
