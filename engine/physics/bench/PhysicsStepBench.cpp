// Cost of a frame's physics for a busy scene: Transform-driven pieces and goals (some touching, one dragged)
// and falling bodies on a floor; and of a point query among them.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace {

// Member order matters: world is built first, physics is set up by adding the system to it, and
// only then does the constructor body fill the scene.
struct BusyScene {
    explicit BusyScene(int pieces) {
        world.MakeCurrent();
        for (int i = 0; i < pieces; ++i) {
            GameObject& o = world.CreateObject("piece");
            // Rows of 20, 0.8 apart: piece 45 is column 5, row 2, so it sits at (-4, -2.4).
            o.GetTransform().SetPosition(
                {static_cast<float>(i % 20) * 0.8f - 8, static_cast<float>(i / 20) * 0.8f - 4, 0});
            o.AddComponent<BoxCollider2D>();  // neighbours overlap: many touching pairs
        }
        GameObject& floor = world.CreateObject("floor");
        floor.GetTransform().SetPosition({0, -6, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({40, 1});
        // A static body stays out of the simulation; without a Rigidbody2D the floor would be
        // Transform-driven and placed again on each sync.
        floor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        for (int i = 0; i < 50; ++i) {
            GameObject& ball = world.CreateObject("ball");
            ball.GetTransform().SetPosition(
                {static_cast<float>(i % 10) - 5, 6 + static_cast<float>(i / 10), 0});
            ball.AddComponent<CircleCollider2D>().SetRadius(0.3f);
            ball.AddComponent<Rigidbody2D>();
        }
        // It has no Rigidbody2D, so its Transform drives its body and the benchmark moves it by
        // writing positions.
        dragged = &world.CreateObject("dragged");
        dragged->AddComponent<BoxCollider2D>();
    }
    World world;
    PhysicsSystem& physics = world.AddSystem(std::make_unique<PhysicsSystem>(world));
    GameObject* dragged = nullptr;
};

void BM_PhysicsFrame(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    float x = -8;
    for (auto _ : state) {
        // Sweeps right by 0.1 a frame and jumps back to -8 once past 8, so contacts keep beginning
        // and ending.
        x = x > 8 ? -8 : x + 0.1f;
        scene.dragged->GetTransform().SetPosition({x, 0, -0.1f});
        scene.world.Tick();
    }
}
BENCHMARK(BM_PhysicsFrame)->Arg(100)->Arg(300);

void BM_OverlapPoint(benchmark::State& state) {
    BusyScene scene(300);
    // One untimed frame lets physics take in the scene; nothing moves after it, so each query
    // meets the same state.
    scene.world.Tick();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.physics.OverlapPoint({0.1f, 0.1f}));
}
BENCHMARK(BM_OverlapPoint);

}  // namespace

BENCHMARK_MAIN();
