#pragma once
// One key of the piano: a sea shell that sounds its note when the child touches it while it is playable.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillfin::Games::PlayPiano {

class PlayPianoController;

/// Playable or not, with a tint for each state; a touch on a playable shell plays its note and tells the
/// game, a touch on another one buzzes.
class ShellNote : public Engine::Component {
public:
    /// How long a shell stays lit when the melody is demonstrated, in seconds.
    static constexpr float PlayDuration = 0.5f;

    /// The note name, one of the Note values.
    std::string Note;
    /// The shell stays playable after it is pressed (the same shell is needed again right after).
    bool IsTheNextShell = true;

    /// Pressed while playable: unless it is needed again, the shell becomes unplayable; lit while it sounds.
    void ShellPressed();
    /// Pressed while unplayable.
    void WrongShell();
    /// The demonstration's light: lit for PlayDuration, then the disabled tint.
    void PlayDisabledShell();
    /// Playable or not, with its tint; stops the demonstration light.
    void Enable(bool enable);
    /// Makes the shell playable when it is the right one, and says whether it stays so after a press.
    void RightShell(bool rightShell, bool nextShell);

    bool IsEnabled() const { return _isEnabled; }
    /// The demonstration light is on.
    bool IsLit() const { return _playDisabledRoutine.IsRunning(); }
    Engine::Color EnabledColor() const { return _enabledColor; }
    Engine::Color DisabledColor() const { return _disabledColor; }
    Engine::Color PlayedColor() const { return _playedColor; }
    Engine::Color WrongColor() const { return _wrongColor; }

    void OnPointerDown(const Engine::PointerEventData&) override;
    void OnPointerUp(const Engine::PointerEventData&) override;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine PlayDisabledRoutine();
    void Tint(Engine::Color color);

    Engine::Color _enabledColor{1, 1, 1, 1};
    Engine::Color _disabledColor{0.55f, 0.55f, 0.6f, 1};
    Engine::Color _playedColor{1, 1, 0.7f, 1};
    Engine::Color _wrongColor{1, 0.45f, 0.45f, 1};
    Engine::Ref<PlayPianoController> _playPianoController;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    bool _isEnabled = true;
    Engine::RoutineHandle _playDisabledRoutine;
    // Frames of the last time the shell became playable and of its last counted press.
    std::int64_t _enabledFrame = -1;
    std::int64_t _pressedFrame = -1;
};

}  // namespace Quillfin::Games::PlayPiano
