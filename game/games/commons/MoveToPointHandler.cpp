/*
 * Glides by covering a share of the remaining distance each frame, in two phases: IsMoving until
 * within 0.1 of the target, then IsAdjusting until within 0.01.
 */
#include "game/games/commons/MoveToPointHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Quillfin::Games::Commons::Movement {

void MoveToPointHandler::Awake() {
    _speed = Speed;
    Destination = GetTransform().Position();
}

void MoveToPointHandler::MoveToPoint(Engine::Vec3 point) {
    Destination = point;
    IsMoving = true;
    IsAdjusting = false;
}

void MoveToPointHandler::Update() {
    Engine::Transform& transform = GetTransform();
    const Engine::Vec3 position = transform.Position();
    const float distance = Engine::Vec3::Distance(position, Destination);
    // The switch of phase does not return, so the glide goes on in the same frame.
    if (IsMoving && distance < 0.1f) {
        IsMoving = false;
        IsAdjusting = true;
    }
    if (IsAdjusting && distance < 0.01f) IsAdjusting = false;
    if (!IsMoving && !IsAdjusting) return;
    const float dt = static_cast<float>(GetWorld().DeltaTime());
    // At rate 5 and a frame of 0.02 s the share is 0.1: from 2 units away it moves 0.2.
    transform.SetPosition(position + (Destination - position) * (_speed * dt));
}

}  // namespace Quillfin::Games::Commons::Movement
