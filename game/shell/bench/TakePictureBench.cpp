// What a photo costs the frames it falls in: the demo scene headless at 1280x800, a photo taken, and frames
// run (as fast as they go) until the gallery has answered. The time reported is the longest frame of each
// photo; the counters add the median frame, the worst frame of the whole run (the first photo rasterises
// the sprites at the photo's size) and the wall time from the touch to the gallery's answer. BM_SceneFrame
// is an ordinary frame of the same scene, drawn every time, to compare with.
//
//   build/release/bench/bench_take_picture
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistration.h"
#include "game/shell/TakePictureManager.h"
#include "game/tests/GameTestWorld.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quillfin::UI::TakePicture::TakePictureManager;

struct DemoWorld {
    MossariaTest::TempDir dir{"mossaria-photo-bench"};
    Engine::MainThreadQueue queue;
    Engine::Gallery gallery{queue, dir / "gallery"};
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::RenderSystem* render = nullptr;
    TakePictureManager* manager = nullptr;

    DemoWorld() {
        Engine::Gallery::SetCurrent(&gallery);
        world->MakeCurrent();
        render = &world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(1280, 800)));
        world->AddSystem(std::make_unique<Engine::MainThreadQueueSystem>(queue));
        GameTest::InstallSceneData(*world, false);
        GameTest::AddPlaySystems(*world, 1280, 800);
        Quillfin::RegisterGame(*world);
        if (!world->LoadSceneNow("PhotoDemo")) return;
        for (int i = 0; i < 10; ++i)
            world->Tick();
        for (auto* m : world->FindObjectsOfType<TakePictureManager>(true))
            manager = m;
    }
    ~DemoWorld() {
        world.reset();
        Engine::Gallery::SetCurrent(nullptr);
    }
    double TickMs() {
        const auto start = Clock::now();
        world->Tick();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
};

void BM_CaptureLongestFrame(benchmark::State& state) {
    DemoWorld demo;
    if (!demo.manager) {
        state.SkipWithError("no photo camera in PhotoDemo");
        return;
    }
    double worst = 0, answerMs = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The button's frame: the touch lands in an Update, as a child's would.
        demo.manager->TakePicture();
        double longest = demo.TickMs();
        frames.push_back(longest);
        while (demo.manager->PhotosInProgress() > 0) {
            const double ms = demo.TickMs();
            frames.push_back(ms);
            longest = std::max(longest, ms);
        }
        answerMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        worst = std::max(worst, longest);
        state.SetIterationTime(longest / 1000);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["worst_frame_ms"] = worst;
    state.counters["touch_to_answer_ms"] = answerMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CaptureLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_SceneFrame(benchmark::State& state) {
    DemoWorld demo;
    demo.render->SetSkipUnchangedFrames(false);
    for (auto _ : state)
        demo.world->Tick();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
