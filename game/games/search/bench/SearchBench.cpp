// The search games' frame time and memory: twenty rounds of "EasterEggsHunt" (the busiest scene: twelve
// tufts and stones, six eggs flying over the wide backdrop) played to the win at 1280x800 under the software
// renderer (run it with LP_NUM_THREADS=2), a finger on an egg every half second.
// Prints the frame's median and 99th percentile and the peak memory; exits 1 when a frame figure reaches
// 33 ms, the process's peak passes the budget (MiB, the first argument; 512 by default) or what the engine
// holds for pictures and sounds grows past a tenth over the first round's peak. --quick plays two rounds.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/HeldBytes.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistration.h"
#include "game/games/search/SearchForController.h"
#include "game/games/search/SearchForObject.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

namespace Search = Quillfin::Games::SearchFor;
// The raster budget of the render device.
constexpr std::int64_t kRasterBudget = std::int64_t{64} << 20;
constexpr int kWidth = 1280, kHeight = 800;
constexpr double kFrameBudgetMs = 33.0;

double Percentile(std::vector<double> ms, double q) {
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
}

void Press(Engine::InputSystem& input, Engine::Vec3 at, Engine::PointerPhase phase) {
    Engine::PointerEventData e;
    e.phase = phase;
    e.screen = Engine::Camera::Main()->WorldToScreen(at);
    input.Inject(e);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 20;
    double budgetMiB = 512;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            rounds = 2;
        else
            budgetMiB = std::atof(argv[i]);
    }
    GameTest::TestProfile profile("mossaria-bench-search");
    profile.Open();
    Engine::World world;
    world.MakeCurrent();
    GameTest::InstallSceneData(world, true);
    world.AddSystem(std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
    Engine::InputSystem& input = GameTest::AddPlaySystems(world, kWidth, kHeight);
    auto& render = world.AddSystem(
        std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(kWidth, kHeight, true)));
    render.SetSkipUnchangedFrames(false);
    // Every frame drawn, as on a screen (headless frames are otherwise drawn only when read).
    render.Device().SetDrawOnlyWhenRead(false);
    world.GetSystem<Engine::UISystem>()->SetScreenSize({kWidth, kHeight});
    Quillfin::RegisterGame(world);
    if (!world.LoadSceneNow(Quillfin::FirstScene()) || !GameTest::RunUntilScene(world, "MainMenu", 20)) {
        std::fprintf(stderr, "bench_search: the main menu never came\n");
        return 1;
    }
    std::printf("backend: %s\n", render.Device().Describe().c_str());
    std::fflush(stdout);

    std::vector<double> frameMs;
    int won = 0;
    // What the engine holds for pictures and sounds must stay where the first round left it.
    Engine::HeldBytes::ResetPeak();
    std::int64_t firstPeak = 0;
    std::int64_t rasterPeak = 0;
    for (int round = 0; round < rounds; ++round) {
        Quillfin::UI::UIController::Instance()->LoadScene("EasterEggsHunt", false);
        if (!GameTest::RunUntilScene(world, "EasterEggsHunt", 10)) break;
        // Half a second untimed: the scene's pictures are rasterised once, when first shown.
        world.RunFrames(Engine::World::kFrameRate / 2);
        // Up to a minute of play: a finger on the next egg still in its place every half second.
        std::vector<Engine::GameObject*> eggs;
        if (auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Search::SearchForController>())
            for (const auto& o : game->Objects())
                if (o) eggs.push_back(o.Get());
        size_t next = 0;
        for (int frame = 0; frame < 60 * Engine::World::kFrameRate; ++frame) {
            auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Search::SearchForController>();
            if (game && game->GameEnded() && next >= eggs.size()) {
                ++won;
                break;
            }
            const int half = Engine::World::kFrameRate / 2;
            if (frame % half == 0 && next < eggs.size()) {
                Press(input, eggs[next++]->GetTransform().Position(), Engine::PointerPhase::Began);
            } else if (frame % half == 1) {
                Press(input, {0, 0, 0}, Engine::PointerPhase::Ended);
            }
            const auto t0 = std::chrono::steady_clock::now();
            world.Tick();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            rasterPeak = std::max(rasterPeak, Engine::HeldBytes::Of(Engine::Held::SpriteRasters));
        }
        // The congratulations over the bubbles still rising.
        for (int i = 0; i < 2 * Engine::World::kFrameRate; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            world.Tick();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        // Dismissed as a child's tap does once it may be, then home for the next round.
        auto* ui = Quillfin::UI::UIController::Instance();
        for (int i = 0; i < 10 * Engine::World::kFrameRate && !ui->CanRemoveCongrats; ++i)
            world.Tick();
        ui->RemoveCongrats();
        ui->LoadScene("MainMenu", false);
        GameTest::RunUntilScene(world, "MainMenu");
        if (round == 0) firstPeak = Engine::HeldBytes::Peak();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (frameMs.empty()) return 1;
    const double median = Percentile(frameMs, 0.5), p99 = Percentile(frameMs, 0.99);
    std::printf(
        "EasterEggsHunt: %d of %d rounds won, %zu frames at %dx%d: median %.2f ms, p99 %.2f ms; "
        "peak memory %.1f MiB; held for pictures and sounds %.1f MiB after the first round, %.1f MiB at "
        "most; sprite rasters %.1f MiB at most (budget %.0f)\n",
        won, rounds, frameMs.size(), kWidth, kHeight, median, p99, peakMiB,
        static_cast<double>(firstPeak) / (1024.0 * 1024.0),
        static_cast<double>(Engine::HeldBytes::Peak()) / (1024.0 * 1024.0),
        static_cast<double>(rasterPeak) / (1024.0 * 1024.0), static_cast<double>(kRasterBudget >> 20));
    const bool flat = Engine::HeldBytes::Peak() <= firstPeak * 11 / 10;
    return won == rounds && flat && rasterPeak <= kRasterBudget && median < kFrameBudgetMs &&
                   p99 < kFrameBudgetMs && peakMiB <= budgetMiB
               ? 0
               : 1;
}
