#include "engine/scene/SceneSystem.h"

#include <cstdio>
#include <memory>

#include "engine/core/World.h"

namespace Engine {

SceneSystem::SceneSystem(World& world) : _loader(world, _registry) {}

SceneSystem& SceneSystem::Install(World& world) {
    // A second install would add a second provider reading the same files.
    if (SceneSystem* existing = Of(world)) return *existing;
    SceneSystem& system = world.AddSystem(std::make_unique<SceneSystem>(world));
    system._registry.MakeCurrent();
    SceneLoader* loader = &system._loader;
    world.AddSceneProvider([loader](World&, const std::string& name) {
        AssetProblems problems;
        const bool found = loader->LoadScene(name, problems);
        // A broken scene still runs with what could be read; the rest is told, not hidden.
        for (const AssetProblem& p : problems)
            std::fprintf(stderr, "%s\n", p.Line().c_str());
        return found;
    });
    return system;
}

SceneSystem* SceneSystem::Of(const World& world) {
    return world.GetSystem<SceneSystem>();
}

}  // namespace Engine
