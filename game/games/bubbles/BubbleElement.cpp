/*
 * Moves an element a little each frame and, once it is past a bound, leaves it to the subclass
 * what happens. The speed is 0 until a subclass sets it.
 */
#include "game/games/bubbles/BubbleElement.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::ExplodeBubbles {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

void BubbleElement::VisitFields(Engine::FieldVisitor& v) {
    v.State("XLimit", XLimit);
    v.State("XMax", XMax);
    v.State("YLimit", YLimit);
    v.State("ZPosition", ZPosition);
    v.State("Speed", _speed);
    v.State("MaxSpeed", [this] { return MaxSpeed(); });
    v.State("MinSpeed", [this] { return MinSpeed(); });
}

Engine::Vec3 BubbleElement::GetRandomPosition() {
    return {Engine::Random::Range(-XMax, XMax), -YLimit, ZPosition};
}

float BubbleElement::GetRandomSpeed() const {
    return Engine::Random::Range(MinSpeed(), MaxSpeed());
}

void BubbleElement::Update() {
    Engine::Transform& t = GetTransform();
    const float r = t.Rotation() * kDegToRad;
    const float step = _speed * Engine::Time::DeltaTime();
    Engine::Vec3 p = t.Position();
    // Rotation 0 gives (0, 1), straight up; 90 degrees gives (-1, 0), towards negative x.
    p.x += -std::sin(r) * step;
    p.y += std::cos(r) * step;
    t.SetPosition(p);
    // The comparisons are strict because elements start exactly at -YLimit, which must still count
    // as inside.
    if (p.y > YLimit || p.y < -YLimit || p.x > XLimit || p.x < -XLimit) ActionIfOutOfBounds();
}

}  // namespace Quillfin::Games::ExplodeBubbles
