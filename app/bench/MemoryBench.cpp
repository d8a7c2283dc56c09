// What a long session holds, counted by the engine (pictures and sounds, not the allocator's figure): the
// robot child plays a game round after round through the real scenes, headless. Reported as counters:
// the peak after the first round and after the last, and the main menu's bytes on its first visit and at
// the end. `--benchmark_filter=Hour` plays the shape games in turn for an hour of game time.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/bench/PlaySession.h"

using namespace Mossaria;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void Report(benchmark::State& state, std::int64_t firstMenu, std::int64_t firstPeak, std::int64_t lastMenu,
            int rounds) {
    state.counters["rounds"] = rounds;
    state.counters["first_menu_MiB"] = static_cast<double>(firstMenu) / kMiB;
    state.counters["first_round_peak_MiB"] = static_cast<double>(firstPeak) / kMiB;
    state.counters["peak_MiB"] = static_cast<double>(Engine::HeldBytes::Peak()) / kMiB;
    state.counters["last_menu_MiB"] = static_cast<double>(lastMenu) / kMiB;
    state.counters["peak_over_first"] =
        firstPeak > 0 ? static_cast<double>(Engine::HeldBytes::Peak()) / static_cast<double>(firstPeak) : 0;
}

// Rounds of TheRightShape: state.range(0) of them.
void BM_RoundsOfAGame(benchmark::State& state) {
    for (auto _ : state) {
        PlaySession session("memory-bench");
        if (!session.Installed()) {
            state.SkipWithError("the game did not start");
            return;
        }
        const std::int64_t firstMenu = session.HeldOnMainMenu();
        Engine::HeldBytes::ResetPeak();
        std::int64_t firstPeak = 0;
        for (int round = 1; round <= state.range(0); ++round) {
            const std::string line = session.Play("TheRightShape");
            if (line.find(" won in ") == std::string::npos) {
                state.SkipWithError(line.c_str());
                return;
            }
            if (round == 1) firstPeak = Engine::HeldBytes::Peak();
        }
        Report(state, firstMenu, firstPeak, session.HeldOnMainMenu(), static_cast<int>(state.range(0)));
    }
}
BENCHMARK(BM_RoundsOfAGame)->Arg(1)->Arg(3)->Arg(6)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

// The shape games in turn until an hour of game time has passed, then the main menu.
void BM_HourOfPlay(benchmark::State& state) {
    for (auto _ : state) {
        PlaySession session("memory-hour");
        if (!session.Installed()) {
            state.SkipWithError("the game did not start");
            return;
        }
        const std::int64_t firstMenu = session.HeldOnMainMenu();
        Engine::HeldBytes::ResetPeak();
        std::int64_t firstPeak = 0;
        int rounds = 0;
        const char* games[] = {"TheRightShape", "TheRightColor", "TheRightSize"};
        while (session.Child().Time() < 3600) {
            const std::string line = session.Play(games[rounds % 3]);
            if (line.find(" won in ") == std::string::npos) {
                state.SkipWithError(line.c_str());
                return;
            }
            if (++rounds == 1) firstPeak = Engine::HeldBytes::Peak();
        }
        Report(state, firstMenu, firstPeak, session.HeldOnMainMenu(), rounds);
    }
}
BENCHMARK(BM_HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
