/*
 * Moves a frame downwards in two phases, each with its own flag read by Update: the entry, on from
 * the start, and the exit, which Disappear switches on.
 */
#include "game/games/commons/VerticalFrame.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/games/commons/GameAudio.h"

namespace Quillfin::Games::Commons::Frames {

void VerticalFrame::Start() {
    Engine::Vec3 position = GetTransform().Position();
    position.y = _startPosition;
    GetTransform().SetPosition(position);
}

void VerticalFrame::Disappear() {
    // During the entry this only records the request, since Update serves _moveToPause first; the
    // particles start right away.
    _moveToEnd = true;
    if (_particles) _particles->Play();
}

void VerticalFrame::MoveDown(float speed) {
    Engine::Vec3 position = GetTransform().Position();
    position.y -= speed * static_cast<float>(GetWorld().DeltaTime());
    GetTransform().SetPosition(position);
}

void VerticalFrame::Update() {
    if (_moveToPause) {
        // The frame may rest a little low: at 15 units per second, a 0.1 s step from y = 1 ends at
        // -0.5, and nothing moves it back.
        if (GetTransform().Position().y > _pausePosition)
            MoveDown(_startSpeed);
        else
            _moveToPause = false;
        return;
    }
    if (!_moveToEnd) return;
    MoveDown(_endSpeed);
    const float y = GetTransform().Position().y;
    if (!_triggeredSoundEffect && y <= _soundEffectPosition) {
        _triggeredSoundEffect = true;
        GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    }
    if (y <= _endPosition) {
        // Clearing the flag keeps the following updates from asking for the destruction again
        // during the delay.
        _moveToEnd = false;
        if (_particles) _particles->Stop();
        GetWorld().Destroy(GetGameObject(), WaitBeforeDestroy);
    }
}

}  // namespace Quillfin::Games::Commons::Frames
