#include "game/games/feedanimals/FallingWorm.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::FeedAnimals {

void FallingWorm::VisitFields(Engine::FieldVisitor& v) {
    v.Field("YLimit", YLimit);
    v.State("Speed", Speed);
}

void FallingWorm::Update() {
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    if (p.y <= YLimit) return;
    // Lands exactly on its limit rather than a step below it.
    p.y = std::max(YLimit, p.y - Speed * Engine::Time::DeltaTime());
    t.SetPosition(p);
}

}  // namespace Quillfin::Games::FeedAnimals
