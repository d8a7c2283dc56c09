#include "game/games/commons/Help.h"

#include "engine/core/World.h"

namespace Quillfin::Games::Commons::Help {

namespace {

// Frame durations summed in float leave a remainder of a few millionths; without this an idle time of
// exactly 60 frames would run out on the 61st.
constexpr float kTimerTolerance = 1e-4f;

}  // namespace

void Help::Awake() {
    Sprite = GetComponent<Engine::SpriteRenderer>();
}

void Help::Start() {
    ShowSprite(false);
}

void Help::Update() {
    if (!_timerIsRunning) return;
    if (_timer > kTimerTolerance) _timer -= static_cast<float>(GetWorld().DeltaTime());
    if (_timer <= kTimerTolerance) {
        _timerIsRunning = false;
        _endTimerRoutine = StartRoutine(EndOfTimerRoutine());
    }
}

void Help::InitTimer() {
    _timerIsRunning = true;
    _timer = _maxTimer;
    _endTimerRoutine.Stop();
}

void Help::InterruptTimer() {
    ShowSprite(false);
    _timerIsRunning = false;
    _endTimerRoutine.Stop();
}

void Help::ShowSprite(bool show) {
    if (Sprite) Sprite->SetEnabled(show);
}

}  // namespace Quillfin::Games::Commons::Help
