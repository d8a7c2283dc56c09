// The decorating game's frame time and memory: twenty rounds of "DecorateTheTree" (its one scene: the tree,
// six decorations swinging, the frame leaving with its sparkles) played to the win at 1280x800 under the
// software renderer (run it with LP_NUM_THREADS=2), one decoration dragged onto the tree each second.
// The figures and their limits are the shared ones of game/tests/GameBench.h.
#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/games/decorate/DecorateController.h"
#include "game/games/decorate/Decoration.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameBench.h"

namespace {
namespace Decorate = Quillfin::Games::Decorate;
}  // namespace

int main(int argc, char** argv) {
    GameBench::Bench bench("decorate", argc, argv);
    const int second = Engine::World::kFrameRate;
    while (bench.NextRound()) {
        if (!bench.EnterGame("DecorateTheTree")) break;
        // The frame drops in first.
        bench.Run(second);
        // Up to a minute of play: each second a decoration picked up by its picture, carried to the trunk
        // over a few frames and let go there, one height lower each time.
        std::vector<Decorate::Decoration*> decorations;
        if (auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Decorate::DecorateController>())
            for (const auto& d : game->Decorations())
                if (d) decorations.push_back(d.Get());
        // The garland last, across the lowest tier.
        std::stable_partition(decorations.begin(), decorations.end(),
                              [](const Decorate::Decoration* d) { return d->Hooks().size() == 1; });
        size_t next = 0;
        Engine::Vec3 grab{}, target{};
        bool won = false;
        for (int frame = 0; bench.PlayTime() < 60; ++frame) {
            auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Decorate::DecorateController>();
            if ((won = game && game->GameEnded())) break;
            const int step = frame % second;
            if (step == 0 && next < decorations.size()) {
                Decorate::Decoration* d = decorations[next];
                const Engine::Vec2 c = d->GetGameObject().GetComponent<Engine::Collider2D>()->WorldCenter();
                grab = {c.x, c.y, 0};
                target = d->Hooks().size() == 1 ? Engine::Vec3{0, 1.2f - 0.8f * static_cast<float>(next), 0}
                                                : Engine::Vec3{0, -3.0f, 0};
                ++next;
                bench.Finger(Engine::PointerPhase::Began, grab);
            } else if (step > 0 && step < 10) {
                const float t = static_cast<float>(step) / 9.0f;
                bench.Finger(Engine::PointerPhase::Moved, grab + (target - grab) * t);
            } else if (step == 10) {
                bench.Finger(Engine::PointerPhase::Ended, target);
            }
            bench.Frame();
        }
        // The frame's exit and the wait before the congratulations, then the congratulations.
        bench.LeaveGame(won, 6 * second);
    }
    return bench.Report("DecorateTheTree");
}
