// Cost of a frame of animation: many animators playing the shared clips on sprites.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

// A busy scene: every object swims (three tracks, looping) or blinks, and a few pop in and out.
void BM_AdvanceAnimators(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    world.AddSystem(std::make_unique<AnimatorSystem>());
    std::vector<Animator*> animators;
    for (int i = 0; i < count; ++i) {
        GameObject& o = world.CreateObject("Fish");
        o.AddComponent<SpriteRenderer>(SpriteAsset{"axolotl/axolotl"});
        animators.push_back(&o.AddComponent<Animator>(AnimationAsset{i % 2 ? "swimmer" : "object"}));
    }
    world.Tick();
    for (int i = 0; i < count; ++i)
        i % 2 ? animators[i]->SetBool("Swim", true) : animators[i]->SetBool("Blink", true);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) animators[frame % count]->SetTrigger("Happy");
        world.Tick();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("items = animator steps");
}
BENCHMARK(BM_AdvanceAnimators)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
