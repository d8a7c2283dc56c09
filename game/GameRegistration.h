#pragma once
// Everything the game adds to the engine: its component types, scenes and start-up scene.
#include <string>

namespace Engine {
class World;
}

namespace Quillfin {

/// Registers every game module's and game family's component types with the world's scene system
/// (installed before), the scene folders of the families that keep their scenes beside their code, and the
/// placeholder scene of the game ids that have no scene file yet.
void RegisterGame(Engine::World& world);
/// The name of the scene the app starts on.
std::string FirstScene();

}  // namespace Quillfin
