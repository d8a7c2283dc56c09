#pragma once
// The scene module in a running world: the component registry and the loader behind World::LoadScene.
#include "engine/core/System.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

class World;

/// Owned by the World. Every module registers its component types in Registry() at start-up; a scene
/// name that has no code builder loads assets/scenes/NAME.json, its problems printed on standard error.
class SceneSystem final : public System {
public:
    explicit SceneSystem(World& world);

    /// Adds the system to the world, makes its registry the current one and plugs scene files into
    /// World::LoadScene. Returns the installed system (the one already there when called twice).
    static SceneSystem& Install(World& world);
    /// The world's scene system, or null when none is installed.
    static SceneSystem* Of(const World& world);

    ComponentRegistry& Registry() { return _registry; }
    SceneLoader& Loader() { return _loader; }

private:
    ComponentRegistry _registry;
    SceneLoader _loader;
};

}  // namespace Engine
