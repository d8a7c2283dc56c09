// The bubble game's frame time and memory: twenty rounds of "ExplodeBubbles" played to the win at 1280x800
// under the software renderer (run it with LP_NUM_THREADS=2), a bubble burst every fifth of a second.
// The figures and their limits are the shared ones of game/tests/GameBench.h.
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/games/bubbles/Bubble.h"
#include "game/games/bubbles/ExplodeBubblesController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameBench.h"

namespace {

namespace Bubbles = Quillfin::Games::ExplodeBubbles;

// A whole bubble a finger would reach (nothing in front of it), or null.
Bubbles::Bubble* Touchable(Engine::World& world) {
    auto* physics = world.GetSystem<Engine::PhysicsSystem>();
    for (Bubbles::Bubble* b : world.FindObjectsOfType<Bubbles::Bubble>()) {
        const Engine::Vec3 p = b->GetTransform().Position();
        if (b->Exploded() || p.y < -4 || p.y > 3 || p.x < -6 || p.x > 6) continue;
        Engine::Collider2D* front = physics->OverlapPoint({p.x, p.y});
        if (front && &front->GetGameObject() == &b->GetGameObject()) return b;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    GameBench::Bench bench("bubbles", argc, argv);
    while (bench.NextRound()) {
        if (!bench.EnterGame("ExplodeBubbles")) break;
        // Up to a minute of play: a burst every six frames, each press lifted the frame after.
        bool won = false;
        for (int frame = 0; bench.PlayTime() < 60; ++frame) {
            auto* game =
                Quillfin::Utils::ObjectsHelper::GetGameController<Bubbles::ExplodeBubblesController>();
            if ((won = game && game->GameEnded())) break;
            if (frame % 6 == 0) {
                if (Bubbles::Bubble* b = Touchable(bench.World()))
                    bench.Finger(Engine::PointerPhase::Began, b->GetTransform().Position());
            } else if (frame % 6 == 1) {
                bench.Finger(Engine::PointerPhase::Ended, {0, 0, 0});
            }
            bench.Frame();
        }
        // The congratulations over the bubbles still rising.
        bench.LeaveGame(won);
    }
    return bench.Report("ExplodeBubbles");
}
