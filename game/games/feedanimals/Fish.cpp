#include "game/games/feedanimals/Fish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::FeedAnimals {

namespace {

constexpr float kPi = 3.14159265358979f;
// Closer to straight above or below than this (world units), the target is on neither side.
constexpr float kFacingMargin = 0.01f;

}  // namespace

void Fish::VisitFields(Engine::FieldVisitor& v) {
    AnimalToFeed::VisitFields(v);
    v.State("RotationSpeed", RotationSpeed);
    v.State("SwimmingSpeed", SwimmingSpeed);
}

bool Fish::IsNearTarget() const {
    const Engine::Vec3 p = GetTransform().Position();
    const float dx = LookAtPosition.x - p.x, dy = LookAtPosition.y - p.y;
    return dx * dx + dy * dy < TouchDistance * TouchDistance;
}

void Fish::MoveToTouchPosition() {
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    const float dx = LookAtPosition.x - p.x, dy = LookAtPosition.y - p.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Straight above or below, it keeps the way it faced.
    if (Engine::SpriteRenderer* sprite = SpriteRenderer.Get(); sprite && std::fabs(dx) > kFacingMargin)
        sprite->SetFlipX(dx < 0);
    const float dt = Engine::Time::DeltaTime();

    // The nose turns by a share of the angle left, as a blend of the two directions would; working on
    // the angle also turns the fish round to a target exactly behind it, where the blend of opposite
    // directions cancels out.
    const float rotation = t.Rotation() * kPi / 180.0f;
    const float wanted = std::atan2(-dx, dy);  // the rotation whose up axis points at the target
    float turn = std::remainder(wanted - rotation, 2 * kPi);
    turn *= std::min(1.0f, dt * RotationSpeed);
    const float heading = rotation + turn;
    t.SetRotation(heading * 180.0f / kPi);

    // A target beside or behind the fish would have it swim round it for ever at full speed: it slows
    // down while the target is off its nose, turning almost on the spot, and never swims past it.
    const float off = std::remainder(wanted - heading, 2 * kPi);
    const float speed = SwimmingSpeed * std::max(0.0f, std::cos(off));
    const float step = std::min(speed * dt, distance);
    p.x += -std::sin(heading) * step;
    p.y += std::cos(heading) * step;
    t.SetPosition(p);
}

}  // namespace Quillfin::Games::FeedAnimals
