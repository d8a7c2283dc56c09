/*
 * Draws a random spot for the next worm, redrawing while it is too near the fish, then places the
 * worm and aims the help there.
 */
#include "game/games/feedanimals/FeedTheFishController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::FeedAnimals {

void FeedTheFishController::VisitFields(Engine::FieldVisitor& v) {
    FeedAnimalsController::VisitFields(v);
    v.Field("_fish", _fish);
    v.State("XMaxPosition", XMaxPosition);
    v.State("YMinPosition", YMinPosition);
    v.State("YMaxPosition", YMaxPosition);
    v.State("ZPosition", ZPosition);
}

void FeedTheFishController::InstantiateEnemy() {
    Engine::Vec3 at{};
    // A few draws at most: the area is far larger than the fish's surroundings.
    for (int attempt = 0; attempt < 8; ++attempt) {
        at = {Engine::Random::Range(-XMaxPosition, XMaxPosition),
              Engine::Random::Range(YMinPosition, YMaxPosition), ZPosition};
        const Engine::GameObject* fish = _fish.Get();
        // With no fish to avoid, the first draw stands.
        if (!fish) break;
        const Engine::Vec3 f = fish->GetTransform().Position();
        const float dx = at.x - f.x, dy = at.y - f.y;
        // Squared lengths save a root: offsets 1 and 1 give 2, under 4, so it draws again; 2 and 1
        // give 5 and pass. An eighth draw is used even if too close.
        if (dx * dx + dy * dy >= MinDistanceToFish * MinDistanceToFish) break;
    }
    if (!PlaceWorm(at)) return;
    AimHelp(at);
}

}  // namespace Quillfin::Games::FeedAnimals
