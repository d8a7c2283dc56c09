// The search games' frame time and memory: twenty rounds of "EasterEggsHunt" (the busiest scene: twelve
// tufts and stones, six eggs flying over the wide backdrop) played to the win at 1280x800 under the software
// renderer (run it with LP_NUM_THREADS=2), a finger on an egg every half second.
// The figures and their limits are the shared ones of game/tests/GameBench.h.
#include <vector>

#include "engine/core/Transform.h"
#include "game/games/search/SearchForController.h"
#include "game/games/search/SearchForObject.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameBench.h"

namespace {
namespace Search = Quillfin::Games::SearchFor;
}  // namespace

int main(int argc, char** argv) {
    GameBench::Bench bench("search", argc, argv);
    while (bench.NextRound()) {
        if (!bench.EnterGame("EasterEggsHunt")) break;
        // Up to a minute of play: a finger on the next egg still in its place every half second.
        std::vector<Engine::GameObject*> eggs;
        if (auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Search::SearchForController>())
            for (const auto& o : game->Objects())
                if (o) eggs.push_back(o.Get());
        size_t next = 0;
        bool won = false;
        const int half = Engine::World::kFrameRate / 2;
        for (int frame = 0; bench.PlayTime() < 60; ++frame) {
            auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Search::SearchForController>();
            if ((won = game && game->GameEnded() && next >= eggs.size())) break;
            if (frame % half == 0 && next < eggs.size())
                bench.Finger(Engine::PointerPhase::Began, eggs[next++]->GetTransform().Position());
            else if (frame % half == 1)
                bench.Finger(Engine::PointerPhase::Ended, {0, 0, 0});
            bench.Frame();
        }
        bench.LeaveGame(won);
    }
    return bench.Report("EasterEggsHunt");
}
