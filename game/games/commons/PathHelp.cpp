#include "game/games/commons/PathHelp.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Quillfin::Games::Commons::Help {

void PathHelp::Awake() {
    _sprite = GetComponent<Engine::SpriteRenderer>();
    ShowSprite(false);
}

void PathHelp::ShowSprite(bool show) {
    if (_sprite) _sprite->SetEnabled(show);
}

void PathHelp::ShowPath(const std::vector<Engine::Vec3>& points) {
    // Too short to travel: the hint under way goes on. Stopping it here would leave it shown and still.
    if (points.size() < 2) return;
    // A path already under way gives way to the new one.
    _showPathRoutine.Stop();
    _showPathRoutine = StartRoutine(ShowPathRoutine(points));
}

Engine::Routine PathHelp::ShowPathRoutine(std::vector<Engine::Vec3> points) {
    _endPathRoutine.Stop();
    // A glide under way ends here: the new path waits on its first point before it moves.
    _move = false;
    _points = std::move(points);
    _currentPoint = -1;
    GetTransform().SetPosition(_points.front());
    ShowSprite(true);
    co_await Engine::Wait(OnPointWaiting);
    _move = true;
    NextSegment();
}

void PathHelp::NextSegment() {
    ++_currentPoint;
    if (static_cast<size_t>(_currentPoint) + 1 >= _points.size()) {
        ResetPath(true);
        return;
    }
    GetTransform().SetPosition(_points[static_cast<size_t>(_currentPoint)]);
    _endPosition = _points[static_cast<size_t>(_currentPoint) + 1];
}

void PathHelp::LateUpdate() {
    if (!_move) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vec3 position = transform.Position();
    if (Engine::Vec3::Distance(position, _endPosition) < 0.1f) {
        NextSegment();
        return;
    }
    const float dt = static_cast<float>(GetWorld().DeltaTime());
    transform.SetPosition(position + (_endPosition - position) * (dt * Speed));
}

void PathHelp::ResetPath(bool wait) {
    _showPathRoutine.Stop();
    _endPathRoutine.Stop();
    _endPathRoutine = StartRoutine(EndPathRoutine(wait));
}

Engine::Routine PathHelp::EndPathRoutine(bool wait) {
    _move = false;
    if (wait) co_await Engine::Wait(OnPointWaiting);
    ShowSprite(false);
}

}  // namespace Quillfin::Games::Commons::Help
