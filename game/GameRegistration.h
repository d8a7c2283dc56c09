#pragma once
// Everything the game adds to the engine: its component types, scenes and start-up scene.
#include <string>

namespace Engine {
class World;
}

namespace Quillfin {

/// Registers the game's scenes with the world.
void RegisterGame(Engine::World& world);
/// The name of the scene the app starts on.
std::string FirstScene();

}  // namespace Quillfin
