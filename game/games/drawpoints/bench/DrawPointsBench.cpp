// The connect-the-dots games' busiest scenes at 1280x800, every frame drawn as on a screen (headless devices
// otherwise draw only what is read): "DrawAPumpkin" (the pumpkin, then its eyes, nose and mouth, each a
// chain of dots with its traced line and sparkles) and "DrawUVWXYZ" (six letters one after the other), each
// played by the robot child's strokes from its first frame to the won game's count. Reported as counters:
// the frames, the drawing time of a frame (median and 99th percentile) and the whole frame, update
// included (median and 99th percentile). Run it on the software renderer
// with two threads: MOSSARIA_RENDER=software LP_NUM_THREADS=2 bench_drawpoints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/autoplay/SolverRegistry.h"
#include "app/bench/PlaySession.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"
#include "game/shell/GamesHelper.h"

using namespace Mossaria;

namespace {

// Times each whole frame, from the start of its input to the end of its drawing and audio (the last system).
class FrameClock : public Engine::System {
public:
    void BeginFrame(Engine::World&) override { _start = std::chrono::steady_clock::now(); }
    void EndFrame(Engine::World&) override {
        if (recording)
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count());
    }
    bool recording = false;
    std::vector<double> ms;

private:
    std::chrono::steady_clock::time_point _start;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5))];
}

void BM_DrawPointsFrames(benchmark::State& state, const char* game) {
    for (auto _ : state) {
        PlaySession session("drawpoints-bench");
        auto* render = session.Installed() ? session.World().GetSystem<Engine::RenderSystem>() : nullptr;
        if (!render) {
            state.SkipWithError("the game did not start");
            return;
        }
        // Every frame drawn, changed or not, as the cards' benchmark does: the worst a screen may see.
        render->SetSkipUnchangedFrames(false);
        render->Device().SetDrawOnlyWhenRead(false);
        Robot& robot = session.Child();
        robot.WaitUntil([&] { return session.World().ActiveSceneName() == "MainMenu"; }, 30);
        Quillfin::Utils::GamesHelper::LoadGame(game);
        robot.WaitUntil([&] { return session.World().ActiveSceneName() == game; }, 10);
        SolverRegistry solvers;
        RegisterSolvers(solvers);
        std::unique_ptr<Solver> solver = solvers.Make(game);
        auto& clock = session.World().AddSystem(std::make_unique<FrameClock>());
        const size_t first = render->FrameTimes().size();
        clock.recording = true;
        const std::string gaveUp = solver ? solver->Play(robot, game) : "no solver";
        const std::string successes = std::string(game) + "-successes";
        const bool won = robot.WaitUntil([&] { return robot.PrefInt(successes, 0) > 0; }, 5);
        clock.recording = false;
        if (!gaveUp.empty() || !won) {
            state.SkipWithError(gaveUp.empty() ? "not won" : gaveUp.c_str());
            return;
        }
        const auto& all = render->FrameTimes();
        const std::vector<double> drawing(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
        state.counters["frames"] = static_cast<double>(drawing.size());
        state.counters["draw_median_ms"] = Percentile(drawing, 0.5);
        state.counters["draw_p99_ms"] = Percentile(drawing, 0.99);
        state.counters["frame_median_ms"] = Percentile(clock.ms, 0.5);
        state.counters["frame_p99_ms"] = Percentile(clock.ms, 0.99);
    }
}
BENCHMARK_CAPTURE(BM_DrawPointsFrames, pumpkin, "DrawAPumpkin")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DrawPointsFrames, letters, "DrawUVWXYZ")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
