/*
 * Moves the object along y at a steady speed; past the bound it is put back at the opposite edge
 * or destroyed. StartPosition and DirectionVector both derive from _direction, so a change of
 * direction must go through SetDirection to keep them in step.
 */
#include "game/games/commons/MoveUpOrDown.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Quillfin::Games::Commons::Movement {

void MoveUpOrDown::Start() {
    ApplyDirection();
}

void MoveUpOrDown::SetDirection(Direction direction) {
    _direction = direction;
    ApplyDirection();
}

void MoveUpOrDown::ApplyDirection() {
    const bool up = _direction == Direction::Up;
    StartPosition = up ? -Max : Max;
    DirectionVector = up ? Engine::Vec3{0, 1, 0} : Engine::Vec3{0, -1, 0};
}

void MoveUpOrDown::Update() {
    if (!Move) return;
    Engine::Transform& transform = GetTransform();
    Engine::Vec3 position = transform.Position();
    if (std::fabs(position.y) > Max) {
        if (DestroyWhenReachMax) {
            GetWorld().Destroy(GetGameObject());
            // Keeps Update from asking for a second destroy if it runs again before the object is
            // gone.
            Move = false;
            return;
        }
        // Moving up, y = 9.1 becomes -9, which the strict > does not count as past the bound, so
        // the next frame moves on.
        position.y = StartPosition;
        transform.SetPosition(position);
        return;
    }
    transform.SetPosition(position + DirectionVector * (_speed * static_cast<float>(GetWorld().DeltaTime())));
}

}  // namespace Quillfin::Games::Commons::Movement
