/*
 * Steps the object along x by speed times frame time, so its pace does not depend on the frame
 * rate. Start turns the direction into a restart x and a unit vector; Update tests the bound
 * before it moves. ReachedMax is virtual, so a derived mover can change the bound and keep this
 * loop.
 */
#include "game/games/commons/MoveLeftOrRight.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Quillfin::Games::Commons::Movement {

void MoveLeftOrRight::Awake() {
    Speed = _speed;
}

void MoveLeftOrRight::Start() {
    const bool right = _direction == Direction::Right;
    StartPosition = right ? -Max : Max;
    DirectionVector = right ? Engine::Vec3{1, 0, 0} : Engine::Vec3{-1, 0, 0};
}

void MoveLeftOrRight::Update() {
    if (!Move) return;
    Engine::Transform& transform = GetTransform();
    Engine::Vec3 position = transform.Position();
    if (ReachedMax()) {
        if (DestroyWhenReachMax) {
            GetWorld().Destroy(GetGameObject());
            Move = false;  // gone at the end of the frame; no second destroy meanwhile
            return;
        }
        // Moving right, x = 17.2 becomes -17; the test is a strict >, so -17 is within the bound
        // and the next frame moves on.
        position.x = StartPosition;
        transform.SetPosition(position);
        return;
    }
    transform.SetPosition(position + DirectionVector * (Speed * static_cast<float>(GetWorld().DeltaTime())));
}

bool MoveLeftOrRight::ReachedMax() {
    return std::fabs(GetTransform().Position().x) > Max;
}

}  // namespace Quillfin::Games::Commons::Movement
