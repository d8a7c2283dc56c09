// The feeding games' frame time and memory: twenty rounds of "FeedTheFish" (the busier of the two: the fish
// turns as it swims) played to the win at 1280x800 under the software renderer (run it with
// LP_NUM_THREADS=2), a finger on the worm every second.
// The figures and their limits are the shared ones of game/tests/GameBench.h.
#include "engine/core/Transform.h"
#include "game/games/feedanimals/FeedAnimalsController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameBench.h"

namespace Feed = Quillfin::Games::FeedAnimals;

int main(int argc, char** argv) {
    GameBench::Bench bench("feedanimals", argc, argv);
    while (bench.NextRound()) {
        if (!bench.EnterGame("FeedTheFish")) break;
        // Up to a minute of play: a finger on the worm every second, lifted the frame after.
        bool won = false;
        for (int frame = 0; bench.PlayTime() < 60; ++frame) {
            auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Feed::FeedAnimalsController>();
            if ((won = game && game->GameEnded())) break;
            if (frame % GameBench::kFps == 0) {
                if (Engine::GameObject* worm = game ? game->Worm() : nullptr)
                    bench.Finger(Engine::PointerPhase::Began, worm->GetTransform().Position());
            } else if (frame % GameBench::kFps == 1) {
                bench.Finger(Engine::PointerPhase::Ended, {0, 0, 0});
            }
            bench.Frame();
        }
        // The congratulations over the bubbles still rising.
        bench.LeaveGame(won);
    }
    return bench.Report("FeedTheFish");
}
