#pragma once
// The idle timer shared by the hints that show themselves when the child stops playing for a moment.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillfin::Games::Commons::Help {

/// A hint on the object tagged "Help". Starts idle and hidden; InitTimer arms it, and once the idle time
/// has run out it plays its hint sequence. The games re-arm it for each new task and interrupt it as soon
/// as the child acts. Timers count frame durations, so a paused game pauses them.
class Help : public Engine::Component {
public:
    /// Default idle time, in seconds.
    static constexpr float DefaultMaxTimer = 2.0f;
    /// Longer idle time (static hints), in seconds.
    static constexpr float LongDefaultMaxTimer = 3.0f;
    /// Extra idle time for a first hint while an appear animation plays, in seconds.
    static constexpr float WaitAnimationTimer = 1.0f;
    /// Longer extra idle time for a first hint, in seconds.
    static constexpr float WaitLongAnimationTimer = 2.0f;

    /// The idle time in seconds; a value of 0 or less is ignored.
    float MaxTimer() const { return _maxTimer; }
    void SetMaxTimer(float seconds) {
        if (seconds > 0) _maxTimer = seconds;
    }

    /// Arms the timer from its full length and stops a hint sequence in progress (a sprite already shown
    /// stays shown).
    void InitTimer();
    /// Hides the hint, stops the timer and the hint sequence.
    virtual void InterruptTimer();

    /// The idle timer counts down (tests and games that wait on it).
    bool TimerIsRunning() const { return _timerIsRunning; }

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_maxTimer", _maxTimer); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// The hint sequence, started when the idle time has run out.
    virtual Engine::Routine EndOfTimerRoutine() = 0;

    void ShowSprite(bool show);

    float _maxTimer = DefaultMaxTimer;
    /// The hint's own sprite; may be empty (the hint then runs invisibly).
    Engine::Ref<Engine::SpriteRenderer> Sprite;

private:
    float _timer = 0;
    bool _timerIsRunning = false;
    Engine::RoutineHandle _endTimerRoutine;
};

}  // namespace Quillfin::Games::Commons::Help
