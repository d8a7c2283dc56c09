/*
 * Shows the way from a piece to its goal by gliding the hint sprite between two stored positions.
 * When the idle time runs out, EndOfTimerRoutine places and shows the hint and, after a pause,
 * sets _move. Update then glides it until it is near the end, where EndPositionRoutine waits,
 * hides it and re-arms the timer. The hint thus repeats until InterruptTimer is called.
 */
#include "game/games/commons/MovingHelp.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Commons::Help {

// Depth comes from the hint, not from the target: (2, 3, 7) with Offset (1, 0, 0) and the hint at
// z = -1 gives (3, 3, -1).
Engine::Vec3 MovingHelp::Placed(Engine::Vec3 position) const {
    return {position.x + Offset.x, position.y + Offset.y, GetTransform().Position().z + Offset.z};
}

void MovingHelp::UpdateStartPosition(Engine::Vec3 start, bool initTimer) {
    _startPosition = Placed(start);
    if (initTimer) InitTimer();
}

void MovingHelp::UpdateEndPosition(Engine::Vec3 end, bool initTimer) {
    _endPosition = Placed(end);
    if (initTimer) InitTimer();
}

void MovingHelp::UpdateBothPositions(Engine::Vec3 start, Engine::Vec3 end, bool initTimer) {
    _startPosition = Placed(start);
    _endPosition = Placed(end);
    if (initTimer) InitTimer();
}

void MovingHelp::UpdateStartAndEndPositions(const Engine::GameObject& start, bool initTimer) {
    _startPosition = Placed(start.GetTransform().Position());
    // Without a match the earlier end position stays in use.
    if (const Engine::GameObject* goal = Utils::ObjectsHelper::FindWithSameTag(&start))
        _endPosition = Placed(goal->GetTransform().Position());
    if (initTimer) InitTimer();
}

void MovingHelp::UpdateEndAndStartPositions(const Engine::GameObject& end, bool initTimer) {
    _endPosition = Placed(end.GetTransform().Position());
    if (const Engine::GameObject* piece = Utils::ObjectsHelper::FindWithSameTag(&end))
        _startPosition = Placed(piece->GetTransform().Position());
    if (initTimer) InitTimer();
}

void MovingHelp::InterruptTimer() {
    Help::InterruptTimer();
    // Left running, this routine would re-arm the timer after its wait and bring the hint back.
    _endPositionRoutine.Stop();
    _move = false;
}

void MovingHelp::Update() {
    Help::Update();
    if (!_move) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vec3 position = transform.Position();
    // Each step covers only a share of what is left, so arrival is tested as a distance under 0.1,
    // not as equality.
    if (Engine::Vec3::Distance(position, _endPosition) < 0.1f) {
        _endPositionRoutine = StartRoutine(EndPositionRoutine());
        return;
    }
    const float dt = static_cast<float>(GetWorld().DeltaTime());
    transform.SetPosition(position + (_endPosition - position) * (dt * Speed));
}

Engine::Routine MovingHelp::EndOfTimerRoutine() {
    GetTransform().SetPosition(_startPosition);
    ShowSprite(true);
    co_await Engine::Wait(StartPositionWaiting);
    _move = true;
}

Engine::Routine MovingHelp::EndPositionRoutine() {
    // Cleared before the wait so that the glide's end starts this sequence only once.
    _move = false;
    co_await Engine::Wait(EndPositionWaiting);
    ShowSprite(false);
    InitTimer();
}

}  // namespace Quillfin::Games::Commons::Help
