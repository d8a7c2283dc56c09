#include "game/GameRegistration.h"

#include "engine/core/World.h"

namespace Quillfin {

void RegisterGame(Engine::World& world) {
    // The loading scene is the app's first; until its controllers exist it is open water.
    world.RegisterScene("Loading", [](Engine::World& w) { w.CreateObject("Background"); });
}

std::string FirstScene() {
    return "Loading";
}

}  // namespace Quillfin
