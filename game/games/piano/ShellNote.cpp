/*
 * Turns touches on a shell into notes and shows the shell's state as a tint. A press on an enabled
 * shell goes through ShellPressed, then sounds the note and calls the controller's Next, which may
 * call RightShell back on this same shell before the press is over. The demonstration light is a
 * separate routine that ends in the disabled tint, so Enable stops it before setting a tint of its
 * own.
 */
#include "game/games/piano/ShellNote.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/piano/PlayPianoController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::PlayPiano {

void ShellNote::VisitFields(Engine::FieldVisitor& v) {
    v.Field("Note", Note);
    v.Field("IsTheNextShell", IsTheNextShell);
    v.Field("_enabledColor", _enabledColor);
    v.Field("_disabledColor", _disabledColor);
    v.Field("_playedColor", _playedColor);
    v.Field("_wrongColor", _wrongColor);
    v.State("_isEnabled", _isEnabled);
    v.State("_playPianoController", _playPianoController);
    v.State("_spriteRenderer", _spriteRenderer);
    // The handle itself is nothing a reader can hold: it reads as whether the light is running.
    v.State("_playDisabledRoutine", [this] { return _playDisabledRoutine.IsRunning(); });
    v.State("PlayDuration", PlayDuration);
}

void ShellNote::Awake() {
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void ShellNote::Start() {
    _playPianoController = Utils::ObjectsHelper::GetGameController<PlayPianoController>();
}

void ShellNote::Tint(Engine::Color color) {
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetColor(color);
}

void ShellNote::ShellPressed() {
    if (!IsTheNextShell) _isEnabled = false;
    Tint(_playedColor);
}

void ShellNote::WrongShell() {
    Tint(_wrongColor);
}

void ShellNote::PlayDisabledShell() {
    // Stops a light still running from an earlier note. If the same shell plays twice 0.2 s apart,
    // the first light would otherwise end 0.3 s into the second and dim it too early.
    _playDisabledRoutine.Stop();
    _playDisabledRoutine = StartRoutine(PlayDisabledRoutine());
}

Engine::Routine ShellNote::PlayDisabledRoutine() {
    Tint(_playedColor);
    co_await Engine::Wait(PlayDuration);
    Tint(_disabledColor);
}

void ShellNote::Enable(bool enable) {
    _playDisabledRoutine.Stop();
    // Stamped only on a change from disabled to enabled. A shell that has never been disabled
    // keeps -1, so this stamp does not hold back its first press.
    if (enable && !_isEnabled) _enabledFrame = Engine::Time::FrameCount();
    _isEnabled = enable;
    Tint(enable ? _enabledColor : _disabledColor);
}

void ShellNote::RightShell(bool rightShell, bool nextShell) {
    // A shell still enabled for a repeated note is not enabled again, so it keeps its played tint
    // until the finger lifts.
    if (rightShell && !_isEnabled) Enable(true);
    IsTheNextShell = nextShell;
}

void ShellNote::OnPointerDown(const Engine::PointerEventData&) {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (_isEnabled) {
        // Fingers landing together (a whole hand on the piano) play one note per shell: a shell lit by
        // another finger's note in this very frame, or pressed already in it, lets the press pass.
        if (frame <= _enabledFrame || frame == _pressedFrame) return;
        _pressedFrame = frame;
        // Must run before Next, which replaces IsTheNextShell through RightShell. For Do, Do, Re
        // the first press reads true and leaves the shell enabled, Next then stores false, and the
        // second press disables it.
        ShellPressed();
        if (PlayPianoController* controller = _playPianoController.Get()) {
            controller->PlayNote(Note);
            controller->Next();
        }
    } else {
        WrongShell();
        Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::WrongAnswer);
    }
}

void ShellNote::OnPointerUp(const Engine::PointerEventData&) {
    // Clears the played or the wrong tint according to the state the press left behind, so a shell
    // just used up goes dark here.
    Tint(_isEnabled ? _enabledColor : _disabledColor);
}

}  // namespace Quillfin::Games::PlayPiano
