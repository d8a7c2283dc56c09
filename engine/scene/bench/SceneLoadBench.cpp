// Loading a scene of 500 objects with 3 components each: from text to built, resolved objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

using namespace Engine;

namespace {

// The names given to Field are the keys MakeScene writes for this type, except _flipX, which the
// text leaves out.
struct Look : Component {
    SpriteAsset _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
    bool _flipX = false;
    void VisitFields(FieldVisitor& v) override {
        v.Field("_sprite", _sprite);
        v.Field("_color", _color);
        v.Field("_sortingOrder", _sortingOrder);
        v.Field("_flipX", _flipX);
    }
};

struct Swim : Component {
    float _speed = 0;
    Vec3 _target;
    std::vector<float> _waypoints;
    void VisitFields(FieldVisitor& v) override {
        v.Field("_speed", _speed);
        v.Field("_target", _target);
        v.Field("_waypoints", _waypoints);
    }
};

// Holds one reference to an object and one to a component. In the scene text both are plain object
// ids.
struct Link : Component {
    Ref<GameObject> _next;
    Ref<Swim> _leader;
    std::string _label;
    void VisitFields(FieldVisitor& v) override {
        v.Field("_next", _next);
        v.Field("_leader", _leader);
        v.Field("_label", _label);
    }
};

// Ten groups of a parent and 49 children; every object refers forward to the next one.
std::string MakeScene(int objects) {
    std::string s = "{\"objects\": [\n";
    for (int i = 1; i <= objects; ++i) {
        // Ids start at 1, and 1, 51, 101 and so on open a group; their 0 means no parent. For i =
        // 60, (59 / 50) * 50 + 1 gives parent 51.
        const int parent = (i - 1) % 50 == 0 ? 0 : ((i - 1) / 50) * 50 + 1;
        s += "{\"id\": " + std::to_string(i) + ", \"name\": \"Fish " + std::to_string(i) + "\"";
        if (parent) s += ", \"parent\": " + std::to_string(parent);
        s += ", \"transform\": {\"position\": [" + std::to_string(i % 17) + ", " + std::to_string(i % 11) +
             ", 0], \"rotation\": 15, \"scale\": [1, 1]}";
        s += ", \"components\": [";
        s += "{\"type\": \"Look\", \"fields\": {\"_sprite\": \"shapes/star\", \"_color\": \"#ff8800\", "
             "\"_sortingOrder\": " +
             std::to_string(i) + "}},";
        s += "{\"type\": \"Swim\", \"fields\": {\"_speed\": 1.5, \"_target\": [1, 2, 0], \"_waypoints\": [1, "
             "2, 3]}},";
        // The remainder closes the chain: with 500 objects, 499 points to 500 and 500 back to 1.
        // The leader is the group's parent, or the object itself when it has none. Each object
        // carries a Swim, so a leader reference finds its component.
        s += "{\"type\": \"Link\", \"fields\": {\"_next\": " + std::to_string(i % objects + 1) +
             ", \"_leader\": " + std::to_string(parent ? parent : i) + ", \"_label\": \"fish\"}}";
        s += "]}";
        s += i < objects ? ",\n" : "\n";
    }
    return s + "]}\n";
}

// These names must equal the "type" strings in MakeScene's text, or the components would be
// unknown to the loader.
void Register(ComponentRegistry& r) {
    r.Register<Look>("Look");
    r.Register<Swim>("Swim");
    r.Register<Link>("Link");
}

void BM_LoadScene500(benchmark::State& state) {
    ComponentRegistry registry;
    Register(registry);
    const std::string text = MakeScene(500);
    for (auto _ : state) {
        // The clock stands still while the world and the loader are set up, so the timed stretch
        // is LoadText on text already in memory.
        state.PauseTiming();
        auto world = std::make_unique<World>();
        SceneLoader loader(*world, registry);
        AssetProblems problems;
        state.ResumeTiming();
        loader.LoadText(text, "bench.json", problems);
        benchmark::DoNotOptimize(problems.size());
        state.PauseTiming();
        // A scene with problems would measure different work, so it ends the run with the first
        // problem as its message.
        if (!problems.empty()) state.SkipWithError(problems.front().Line().c_str());
        world.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = 500;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

// The scene switch as the game does it: the old scene's 500 objects go, the new ones come and wake.
void BM_SwitchScene500(benchmark::State& state) {
    ComponentRegistry registry;
    Register(registry);
    const std::string text = MakeScene(500);
    // World and loader outlive the loop, so from the second round on each load also has the
    // previous round's objects to remove.
    World world;
    SceneLoader loader(world, registry);
    // The provider ignores the name and returns true, so "Bench" counts as found without any file
    // being read.
    world.AddSceneProvider([&](World&, const std::string&) {
        AssetProblems problems;
        loader.LoadText(text, "bench.json", problems);
        return true;
    });
    for (auto _ : state)
        world.LoadSceneNow("Bench");
}
BENCHMARK(BM_SwitchScene500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
