// The sea-cleaning games' busiest scene, "CleanTheOil", at 1280x800 under the software renderer (run it with
// LP_NUM_THREADS=2), drawn every frame: twenty whole rounds, the oil pouring down, then three fingers wiping
// at once (the paint layer's canvas changes every frame), row by row in their own thirds of the sea, and
// what is left reached by a drag from the middle; then the congratulations.
// The figures and their limits are the shared ones of game/tests/GameBench.h.
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/games/green/OilCollider.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameBench.h"

namespace {

namespace Oil = Quillfin::Games::Green::CleanTheOil;
constexpr int kFingers = 3;
// World units a wiping finger goes each frame (about twelve a second, a brisk child).
constexpr float kStep = 0.4f;

Oil::CleanTheOilController* Game() {
    return Quillfin::Utils::ObjectsHelper::GetGameController<Oil::CleanTheOilController>();
}

// The targets still oily, at the centre of each one's box.
std::vector<Engine::Vec3> Oily(Engine::World& world) {
    std::vector<Engine::Vec3> out;
    for (Oil::OilCollider* t : world.FindObjectsOfType<Oil::OilCollider>()) {
        if (t->Cleaned() || t->GetGameObject().IsDestroyPending()) continue;
        Engine::Vec3 p = t->GetTransform().Position();
        if (const auto* box = t->GetComponent<Engine::BoxCollider2D>()) {
            p.x += box->Offset().x;
            p.y += box->Offset().y;
        }
        out.push_back(p);
    }
    return out;
}

// Finger `f`'s way through its third of the sea: rows a brush width apart, left and right in turn, in steps
// of kStep.
std::vector<Engine::Vec3> Sweep(int f, float x, float y) {
    const float width = 2 * x / kFingers, left = -x + width * static_cast<float>(f) + 0.3f;
    const float right = left + width - 0.6f;
    std::vector<Engine::Vec3> corners;
    bool toRight = true;
    for (float row = -y + 1; row < y; row += 2) {
        corners.push_back({toRight ? left : right, row, 0});
        corners.push_back({toRight ? right : left, row, 0});
        toRight = !toRight;
    }
    std::vector<Engine::Vec3> path{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const Engine::Vec3 a = corners[i - 1], b = corners[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
        for (int s = 1; s <= steps; ++s)
            path.push_back(Engine::Vec3::Lerp(a, b, static_cast<float>(s) / static_cast<float>(steps)));
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    GameBench::Bench bench("green", argc, argv);
    Engine::World& world = bench.World();
    while (bench.NextRound()) {
        const int before = GameBench::Bench::Successes("CleanTheOil");
        if (!bench.EnterGame("CleanTheOil")) break;
        // The opening: the barrel leaks, the oil pours down and the camera follows it.
        while (bench.PlayTime() < 30 && !(Game() && Game()->Playing() && !Oily(world).empty()))
            bench.Frame();
        Oil::CleanTheOilController* game = Game();
        if (!game) break;
        std::vector<std::vector<Engine::Vec3>> paths;
        for (int f = 0; f < kFingers; ++f)
            paths.push_back(Sweep(f, game->XLimit(), game->YLimit()));
        for (size_t i = 0; !game->GameOver() && bench.PlayTime() < 60; ++i) {
            bool moving = false;
            for (int f = 0; f < kFingers; ++f) {
                const auto& path = paths[static_cast<size_t>(f)];
                if (i < path.size())
                    bench.Finger(i == 0 ? Engine::PointerPhase::Began : Engine::PointerPhase::Moved, path[i],
                                 f);
                else if (i == path.size())
                    bench.Finger(Engine::PointerPhase::Ended, path.back(), f);
                moving = moving || i <= path.size();
            }
            bench.Frame();
            if (!moving) break;
        }
        // What is left, each reached by a quick drag from the middle (never a press on a corner button).
        for (int pass = 0; pass < 3 && !game->GameOver(); ++pass)
            for (const Engine::Vec3 to : Oily(world)) {
                if (game->GameOver()) break;
                bench.Finger(Engine::PointerPhase::Began, {0, 0, 0});
                bench.Frame();
                for (int s = 1; s <= 3; ++s) {
                    bench.Finger(Engine::PointerPhase::Moved, Engine::Vec3::Lerp({0, 0, 0}, to, s / 3.0f));
                    bench.Frame();
                }
                bench.Finger(Engine::PointerPhase::Ended, to);
                bench.Frame();
            }
        // The celebration, then the congratulations.
        bool won = false;
        for (int i = 0; i < 6 * GameBench::kFps && game->GameOver(); ++i) {
            if ((won = GameBench::Bench::Successes("CleanTheOil") > before)) break;
            bench.Frame();
        }
        bench.LeaveGame(won);
    }
    return bench.Report("CleanTheOil");
}
