// The piano's busiest scene at 1280x800, every changed frame drawn as on a screen (headless devices
// otherwise draw only what is read): "PlayPianoMelody" with Jingle Bells, each note lighting a shell and
// sending its symbol flying, then the robot child playing it back until it is won. Reported as
// counters: the drawing time of a frame, median and 99th percentile in milliseconds. Run it
// on the software renderer with two threads: MOSSARIA_RENDER=software LP_NUM_THREADS=2 bench_piano.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/bench/PlaySession.h"
#include "engine/render/RenderSystem.h"
#include "game/games/piano/solver/PianoSolver.h"
#include "game/shell/GamesHelper.h"

using namespace Mossaria;

namespace {

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5))];
}

void BM_PianoMelodyFrames(benchmark::State& state) {
    for (auto _ : state) {
        PlaySession session("piano-bench");
        auto* render = session.Installed() ? session.World().GetSystem<Engine::RenderSystem>() : nullptr;
        if (!render) {
            state.SkipWithError("the game did not start");
            return;
        }
        render->Device().SetDrawOnlyWhenRead(false);
        // The scene alone, from its first frame to the won game's count: the drawing of each frame (the
        // update is a small part of a frame here: no physics, a few dozen objects).
        Robot& robot = session.Child();
        robot.WaitUntil([&] { return session.World().ActiveSceneName() == "MainMenu"; }, 30);
        Quillfin::Utils::GamesHelper::LoadGame("PlayPianoMelody7");
        robot.WaitUntil([&] { return session.World().ActiveSceneName() == "PlayPianoMelody"; }, 10);
        const std::int64_t first = render->FramesTimed();
        PianoMelodySolver solver(false);
        const std::string gaveUp = solver.Play(robot, "PlayPianoMelody7");
        const bool won =
            robot.WaitUntil([&] { return robot.PrefInt("PlayPianoMelody7-successes", 0) > 0; }, 5);
        if (!gaveUp.empty() || !won) {
            state.SkipWithError(gaveUp.empty() ? "not won" : gaveUp.c_str());
            return;
        }
        const std::vector<float> since = render->FrameTimesSince(first);
        const std::vector<double> frames(since.begin(), since.end());
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
    }
}
BENCHMARK(BM_PianoMelodyFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
