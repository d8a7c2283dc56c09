// Cost of the frame loop: updates of many components and resumes of many sequences.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

using namespace Engine;

namespace {

// Times World::Tick under two loads: 10000 objects that each hold an updating component, and 1000
// objects that each run an endless sequence. Both benchmarks build their World and run one Tick
// before the timed loop, so object creation and the pending Start calls stay out of the
// measurement. The item count is iterations times the load, which makes the reported rate one per
// update or per resume.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Pulser : Component {
    int beats = 0;
    Routine Beat() {
        for (;;) {
            ++beats;
            co_await NextFrame();
        }
    }
};

void BM_UpdateTenThousandComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i)
        world.CreateObject("o").AddComponent<Spinner>();
    world.Tick();
    for (auto _ : state)
        world.Tick();
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetLabel("items = component updates");
}
BENCHMARK(BM_UpdateTenThousandComponents)->Unit(benchmark::kMicrosecond);

void BM_ResumeThousandSequences(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto& p = world.CreateObject("p").AddComponent<Pulser>();
        // The body runs to its first co_await here, so every later Tick resumes it exactly once.
        p.StartRoutine(p.Beat());
    }
    world.Tick();
    for (auto _ : state)
        world.Tick();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("items = sequence resumes");
}
BENCHMARK(BM_ResumeThousandSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
