/*
 * Runs the melody game through three phases, tracked by _demonstrating, _childsTurn and _ending.
 * Start finds the shell of each note, has the subclass fill _steps and launches PlayMelody, which
 * shows those steps on disabled shells. YourTurn takes over, either when that routine finishes or
 * early through SkipAnimation, and makes the first Next call. After that a press on the lit shell
 * calls Next, which lights the shell of the following step until the steps run out and
 * EndGameRoutine closes the game.
 */
#include "game/games/piano/PlayPianoMelody.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/piano/Note.h"
#include "game/games/piano/ShellNote.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::PlayPiano {

void PlayPianoMelody::VisitFields(Engine::FieldVisitor& v) {
    PlayPianoController::VisitFields(v);
    v.Field("_yourTurn", _yourTurn);
    v.Field("_skipButton", _skipButton);
    v.State("Steps", _steps);
    v.State("_currentStep", _currentStep);
    v.State("DoIndex", DoIndex);
    v.State("ReIndex", ReIndex);
    v.State("MiIndex", MiIndex);
    v.State("FaIndex", FaIndex);
    v.State("SolIndex", SolIndex);
    v.State("_help", _help);
    v.State("_demonstrating", _demonstrating);
    v.State("_childsTurn", _childsTurn);
    v.State("_ending", _ending);
    v.State("_playMelodyRoutine", [this] { return _playMelodyRoutine.IsRunning(); });
    v.State("EndGameWaiting", EndGameWaiting);
    v.State("MelodyWaitings", MelodyWaitings);
    v.State("NotePressTime", NotePressTime);
}

ShellNote* PlayPianoMelody::ShellAt(int index) const {
    // An empty piano has no first shell to fall back on.
    if (index < 0 || static_cast<size_t>(index) >= ShellNotes.size()) return nullptr;
    return ShellNotes[static_cast<size_t>(index)].Get();
}

void PlayPianoMelody::Start() {
    PlayPianoController::Start();
    _help = Utils::ObjectsHelper::GetHelp<Commons::Help::StaticHelp>();
    for (size_t i = 0; i < ShellNotes.size(); ++i) {
        const ShellNote* shell = ShellNotes[i].Get();
        if (!shell) continue;
        const int index = static_cast<int>(i);
        // When two shells carry the same note the later one wins: Do at 0 and 3 gives DoIndex 3. A
        // note that no shell carries keeps index 0.
        if (shell->Note == Note::Do) DoIndex = index;
        if (shell->Note == Note::Re) ReIndex = index;
        if (shell->Note == Note::Mi) MiIndex = index;
        if (shell->Note == Note::Fa) FaIndex = index;
        if (shell->Note == Note::Sol) SolIndex = index;
    }
    // Must follow the loop above, so that the subclass can turn the finished indices into shells
    // through ShellAt.
    InitializeSteps();
    _demonstrating = true;
    _playMelodyRoutine = StartRoutine(PlayMelody());
}

Engine::Routine PlayPianoMelody::PlayMelody() {
    for (const Engine::Ref<ShellNote>& shell : ShellNotes)
        if (ShellNote* s = shell.Get()) s->Enable(false);
    co_await Engine::Wait(MelodyWaitings);
    for (const Step& step : _steps) {
        if (ShellNote* shell = step.Note()) {
            shell->PlayDisabledShell();
            PlayNote(shell->Note);
        }
        // The shell's light runs on its own for PlayDuration, so it can outlast the step. With a
        // wait of 0 the next note sounds after 0.2 s while this shell stays lit for 0.5 s.
        co_await Engine::Wait(NotePressTime);
        if (step.Wait() > 0) co_await Engine::Wait(step.Wait());
    }
    co_await Engine::Wait(MelodyWaitings);
    YourTurn();
}

void PlayPianoMelody::SkipAnimation() {
    // Two fingers on the button, or a press as the tune ends, would start the child's turn twice.
    if (!_demonstrating) return;
    // Without this stop the tune would go on sounding and tinting shells during the child's turn.
    _playMelodyRoutine.Stop();
    YourTurn();
}

void PlayPianoMelody::YourTurn() {
    if (!_demonstrating) return;
    _demonstrating = false;
    // Has to be set before Next is called below, which returns at once without it. That first call
    // moves _currentStep from -1 to 0.
    _childsTurn = true;
    if (Engine::GameObject* skip = _skipButton.Get()) skip->SetActive(false);
    if (Engine::GameObject* sign = _yourTurn.Get()) sign->SetActive(true);
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(Audio::AudioIdentifier::PlayPianoMelody2, true);
    Next();
}

void PlayPianoMelody::Next() {
    // A press before the tune has dimmed the shells, or after the last note, counts nothing.
    if (!_childsTurn || _ending) return;
    if (Commons::Help::StaticHelp* help = _help.Get()) help->InterruptTimer();
    ++_currentStep;
    // With nine steps, the call after the ninth press raises the index from 8 to 9 and ends the
    // game. An empty melody ends on the very first call.
    if (static_cast<size_t>(_currentStep) >= _steps.size()) {
        _ending = true;
        StartRoutine(EndGameRoutine());
        return;
    }
    const auto at = static_cast<size_t>(_currentStep);
    ShellNote* shell = _steps[at].Note();
    // For Do, Do, Re this is true at the first Do and false at the second, so the shell goes dark
    // only after its last press in a row.
    const bool repeat = at + 1 < _steps.size() && _steps[at + 1].Note() == shell;
    // A step without a shell lights nothing, and the turn stays at that step.
    if (!shell) return;
    shell->RightShell(true, repeat);
    if (Commons::Help::StaticHelp* help = _help.Get())
        help->SetStaticHelp(shell->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                            Commons::Help::Help::WaitLongAnimationTimer);
}

Engine::Routine PlayPianoMelody::EndGameRoutine() {
    if (Engine::GameObject* sign = _yourTurn.Get()) sign->SetActive(false);
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::PlayPiano
