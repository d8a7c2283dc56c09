// The busiest frame of the sea-cleaning games: "CleanTheOil" at 1280x800 on the software renderer, play
// started, three fingers wiping the oil at once (the paint layer's canvas changes every frame). Reported:
// the median and 99th percentile frame, in milliseconds.
//
//   LP_NUM_THREADS=2 build/release/bench/bench_green_oil
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistration.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameTestWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace Oil = Quillfin::Games::Green::CleanTheOil;

constexpr int kWidth = 1280, kHeight = 800;

struct OilWorld {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::RenderSystem* render = nullptr;
    Engine::InputSystem* input = nullptr;
    Oil::CleanTheOilController* game = nullptr;

    OilWorld() {
        world->MakeCurrent();
        render = &world->AddSystem(std::make_unique<Engine::RenderSystem>(
            Engine::RenderDevice::CreateHeadless(kWidth, kHeight, true)));
        GameTest::InstallSceneData(*world, false);
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        Engine::World* w = world.get();
        // The app's hook: paint layers see the world's presses.
        input->AddPointerInterceptor(std::numeric_limits<int>::min(), [w](const Engine::PointerEventData& e) {
            using Phase = Engine::PaintLayer::Phase;
            const Phase phase = e.phase == Engine::PointerPhase::Began ? Phase::Began
                                : e.IsEnd()                            ? Phase::Ended
                                                                       : Phase::Moved;
            Engine::PaintLayer::DispatchPointer(*w, e.finger, phase, e.world.XY());
            return false;
        });
        Quillfin::RegisterGame(*world);
        if (!world->LoadSceneNow(Quillfin::FirstScene())) return;
        if (!GameTest::RunUntilScene(*world, "MainMenu", 15)) return;
        if (!world->LoadSceneNow("CleanTheOil")) return;
        world->Tick();
        game = Quillfin::Utils::ObjectsHelper::GetGameController<Oil::CleanTheOilController>();
        if (game) game->OilDown();
        render->SetSkipUnchangedFrames(false);
        render->Device().SetDrawOnlyWhenRead(false);  // every frame drawn, as on a screen
        // The first second of play, before the fingers land (the instruction is heard): the pictures of
        // the sea under the oil are drawn once.
        for (int i = 0; i < 30; ++i)
            world->Tick();
    }
    void Finger(int finger, Engine::PointerPhase phase, float x, float y) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = {x, y};
        input->Inject(e);
    }
};

void BM_OilFrameThreeFingersWiping(benchmark::State& state) {
    OilWorld oil;
    if (!oil.game) {
        state.SkipWithError("CleanTheOil did not start");
        return;
    }
    for (int f = 0; f < 3; ++f)
        oil.Finger(f, Engine::PointerPhase::Began, 200.0f + 400.0f * static_cast<float>(f), 400);
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        // Each finger sweeps its own column of the screen up and down, a little slower than a child.
        for (int f = 0; f < 3; ++f) {
            const float t = static_cast<float>(frame) / 30.0f;
            oil.Finger(f, Engine::PointerPhase::Moved,
                       200.0f + 400.0f * static_cast<float>(f) + 150 * std::sin(t * 3),
                       400 + 330 * std::sin(t * 1.7f + static_cast<float>(f)));
        }
        ++frame;
        const auto start = Clock::now();
        oil.world->Tick();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["p99_frame_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}
// 120 frames: four seconds of wiping, before the celebration could take the scene away.
BENCHMARK(BM_OilFrameThreeFingersWiping)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
