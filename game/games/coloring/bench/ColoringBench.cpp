// The colouring games' busiest frame and their memory: twenty rounds of "ColoringSun" (the page with the
// most areas) at 1280x800 under the software renderer (run it with LP_NUM_THREADS=2), three fingers
// painting the face, the sea and a ray at once for four seconds each round, so that three canvases
// change every frame.
// Prints the frame's median and 99th percentile and what the engine held at most; exits 1 when a frame
// figure reaches 33 ms or the engine's pictures, canvases and sounds pass the 64 MiB raster budget.
// --quick plays two rounds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/HeldBytes.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/games/coloring/ColoringController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr double kFrameBudgetMs = 33;
constexpr double kBudgetMiB = 64;

void Finger(Engine::InputSystem& input, int finger, Engine::PointerPhase phase, Engine::Vec3 at) {
    Engine::PointerEventData e;
    e.finger = finger;
    e.phase = phase;
    e.screen = Engine::Camera::Main()->WorldToScreen(at);
    input.Inject(e);
}

// Where each finger is at time t: across the face, along the sea, up and down the first ray.
Engine::Vec3 Path(int finger, float t) {
    switch (finger) {
        case 0:
            return {-1.3f + 1.1f * std::sin(t * 3.1f), 0.8f + 0.9f * std::sin(t * 1.3f), 0};
        case 1:
            return {-1.3f + 3.5f * std::sin(t * 1.1f), -3.1f + 0.3f * std::sin(t * 4.0f), 0};
        default:
            return {0.73f + 0.3f * std::sin(t * 2.3f), 1.64f + 0.15f * std::sin(t * 2.9f), 0};
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && std::strcmp(argv[1], "--quick") == 0 ? 2 : 20;
    GameTest::TestProfile profile("mossaria-bench-coloring");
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
    // The app's hook: paint layers see the world's presses.
    input.AddPointerInterceptor(std::numeric_limits<int>::min(), [&world](const Engine::PointerEventData& e) {
        using Phase = Engine::PaintLayer::Phase;
        const Phase phase = e.phase == Engine::PointerPhase::Began ? Phase::Began
                            : e.IsEnd()                            ? Phase::Ended
                                                                   : Phase::Moved;
        Engine::PaintLayer::DispatchPointer(world, e.finger, phase, e.world.XY());
        return false;
    });
    Quillfin::RegisterGame(world);
    if (!world.LoadSceneNow(Quillfin::FirstScene()) || !GameTest::RunUntilScene(world, "MainMenu", 20)) {
        std::fprintf(stderr, "bench_coloring: the main menu never came\n");
        return 1;
    }
    std::printf("backend: %s\n", render.Device().Describe().c_str());
    std::fflush(stdout);

    std::vector<double> frameMs;
    int painted = 0;
    Engine::HeldBytes::ResetPeak();
    for (int round = 0; round < rounds; ++round) {
        Quillfin::UI::UIController::Instance()->LoadScene("ColoringSun", false);
        if (!GameTest::RunUntilScene(world, "ColoringSun")) break;
        using Page = Quillfin::Games::Coloring::Coloring::ColoringController;
        for (int i = 0; i < 5 * Engine::World::kFrameRate; ++i) {
            auto* page = Quillfin::Utils::ObjectsHelper::GetGameController<Page>();
            if (page && page->Ready()) break;
            world.Tick();
        }
        // Half a second untimed: the scene's pictures are rasterised once, when first shown.
        world.RunFrames(Engine::World::kFrameRate / 2);
        for (int f = 0; f < 3; ++f)
            Finger(input, f, Engine::PointerPhase::Began, Path(f, 0));
        for (int frame = 1; frame <= 4 * Engine::World::kFrameRate; ++frame) {
            const float t = static_cast<float>(frame) / Engine::World::kFrameRate;
            for (int f = 0; f < 3; ++f)
                Finger(input, f, Engine::PointerPhase::Moved, Path(f, t));
            const auto t0 = std::chrono::steady_clock::now();
            world.Tick();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        for (int f = 0; f < 3; ++f)
            Finger(input, f, Engine::PointerPhase::Ended, Path(f, 4));
        world.Tick();
        auto* face = world.Find("Face");
        const auto* layer = face ? face->GetComponent<Engine::PaintLayer>() : nullptr;
        if (layer && layer->CoveredFraction() > 0.2f) ++painted;
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        GameTest::RunUntilScene(world, "MainMenu");
    }
    std::sort(frameMs.begin(), frameMs.end());
    const double median = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    const double p99 = frameMs.empty() ? 0 : frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    const double heldMiB = static_cast<double>(Engine::HeldBytes::Peak()) / (1024.0 * 1024.0);
    std::printf(
        "ColoringSun: %d of %d rounds painted, %zu frames at %dx%d: median %.2f ms, p99 %.2f ms; "
        "held at most %.1f MiB (budget %.0f MiB)\n",
        painted, rounds, frameMs.size(), kWidth, kHeight, median, p99, heldMiB, kBudgetMiB);
    return painted == rounds && median < kFrameBudgetMs && p99 < kFrameBudgetMs && heldMiB <= kBudgetMiB ? 0
                                                                                                         : 1;
}
