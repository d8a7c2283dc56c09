#include "game/games/feedanimals/FeedTheCrabController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/feedanimals/FallingWorm.h"

namespace Quillfin::Games::FeedAnimals {

void FeedTheCrabController::VisitFields(Engine::FieldVisitor& v) {
    FeedAnimalsController::VisitFields(v);
    v.Field("_crab", _crab);
    v.State("YPosition", YPosition);
    v.State("ZPosition", ZPosition);
    v.State("XMaxPosition", XMaxPosition);
    v.State("WormOffset", WormOffset);
}

void FeedTheCrabController::InstantiateEnemy() {
    // A worm that falls straight onto the crab would be eaten without the child doing anything.
    const float crabX = _crab ? _crab->GetTransform().Position().x : 0.0f;
    float x = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        x = Engine::Random::Range(-XMaxPosition, XMaxPosition);
        if (!_crab || std::fabs(x - crabX) >= MinDistanceToCrab) break;
    }
    Engine::GameObject* worm = PlaceWorm({x, YPosition, ZPosition});
    if (!worm) return;
    // Without a crab the worm rests where a crab on the sand would stand.
    const float crabHeight = _crab ? _crab->GetTransform().Position().y : 0.0f;
    const float yLimit = crabHeight + WormOffset;
    if (FallingWorm* falling = worm->GetComponent<FallingWorm>()) falling->YLimit = yLimit;
    AimHelp({x, yLimit, 0});
}

}  // namespace Quillfin::Games::FeedAnimals
