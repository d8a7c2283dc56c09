/*
 * Gives the animal a walk along x alone: y and z keep their values, and the base class decides
 * when to step and when to stop.
 */
#include "game/games/feedanimals/Crab.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::FeedAnimals {

void Crab::VisitFields(Engine::FieldVisitor& v) {
    AnimalToFeed::VisitFields(v);
    v.State("Speed", Speed);
}

// With the target at x 3.0 and the crab at 2.85, the gap of 0.15 is below 0.2 and counts as
// reached, however high the touch was.
bool Crab::IsNearTarget() const {
    return std::fabs(LookAtPosition.x - GetTransform().Position().x) < TouchDistance;
}

void Crab::MoveToTouchPosition() {
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    const float dx = LookAtPosition.x - p.x;
    if (Engine::SpriteRenderer* sprite = SpriteRenderer.Get()) sprite->SetFlipX(dx < 0);
    const float step = Speed * Engine::Time::DeltaTime();
    // The last step is cut to the remaining distance so the crab cannot overshoot and turn back.
    // In a frame of 0.1 s the step is 0.5, so a dx of 0.3 moves it by 0.3.
    p.x += std::fabs(dx) <= step ? dx : std::copysign(step, dx);
    t.SetPosition(p);
}

}  // namespace Quillfin::Games::FeedAnimals
