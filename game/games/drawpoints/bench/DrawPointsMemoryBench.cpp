// What twenty rounds of "DrawAPumpkin" (the heaviest connect-the-dots game: the biggest pictures) hold,
// counted by the engine: the robot child wins the game round after round through the real scenes,
// headless, each round opened from the main menu as its tile opens it (the menus' own walk is the autoplay's
// and the end-to-end tests' business) and left to the main menu at its end. Prints the peak after the first
// round and after all of them (within a tenth of the first is the budget), the most the sprite rasters held
// at a round's end (within the device's 64 MiB raster budget), and the main menu's bytes on its first visit
// and at the end. `--rounds N` plays N rounds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/autoplay/SolverRegistry.h"
#include "app/bench/PlaySession.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/HeldBytes.h"
#include "engine/render/RenderDevice.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/UIController.h"

int main(int argc, char** argv) {
    int rounds = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
    constexpr double kMiB = 1024.0 * 1024.0;
    const char* game = "DrawAPumpkin";
    Mossaria::PlaySession session("drawpoints-memory");
    if (!session.Installed()) return 1;
    const std::int64_t firstMenu = session.HeldOnMainMenu();
    Engine::HeldBytes::ResetPeak();
    std::int64_t firstPeak = 0, rasters = 0;
    Mossaria::SolverRegistry solvers;
    Mossaria::RegisterSolvers(solvers);
    Mossaria::Robot& robot = session.Child();
    const std::string successes = std::string(game) + "-successes";
    for (int round = 1; round <= rounds; ++round) {
        Quillfin::Utils::GamesHelper::LoadGame(game);
        robot.WaitUntil([&] { return session.World().ActiveSceneName() == game; }, 10);
        std::unique_ptr<Mossaria::Solver> solver = solvers.Make(game);
        const std::string gaveUp = solver ? solver->Play(robot, game) : "no solver";
        // Won is counted; what the robot says of the photos after the win is told, not fatal here.
        if (!robot.WaitUntil([&] { return robot.PrefInt(successes, 0) >= round; }, 10)) {
            std::fprintf(stderr, "round %d not won: %s\n", round, gaveUp.c_str());
            return 1;
        }
        if (!gaveUp.empty())
            std::fprintf(stderr, "round %d won; the robot adds: %s\n", round, gaveUp.c_str());
        if (auto* ui = Quillfin::UI::UIController::Instance()) ui->LoadMenu();
        robot.WaitUntil([&] { return session.World().ActiveSceneName() == "MainMenu"; }, 10);
        if (round == 1) firstPeak = Engine::HeldBytes::Peak();
        rasters = std::max(rasters, Engine::HeldBytes::Of(Engine::Held::SpriteRasters));
    }
    const std::int64_t lastPeak = Engine::HeldBytes::Peak();
    const std::int64_t lastMenu = session.HeldOnMainMenu();
    const std::int64_t budget =
        Engine::RenderDevice::kDefaultRasterBudget + Engine::AudioClipLibrary::kDefaultIdleBudget;
    std::printf(
        "%s, %d rounds: peak %.1f MiB after the first, %.1f MiB after all (limit %.1f); sprite rasters at "
        "most "
        "%.1f MiB at a round's end (limit %.1f); main menu %.1f MiB first, %.1f MiB last (limit %.1f)\n",
        game, rounds, firstPeak / kMiB, lastPeak / kMiB, firstPeak * 1.1 / kMiB, rasters / kMiB,
        Engine::RenderDevice::kDefaultRasterBudget / kMiB, firstMenu / kMiB, lastMenu / kMiB,
        (firstMenu + budget) / kMiB);
    return lastPeak <= firstPeak * 11 / 10 && rasters <= Engine::RenderDevice::kDefaultRasterBudget &&
                   lastMenu <= firstMenu + budget
               ? 0
               : 1;
}
