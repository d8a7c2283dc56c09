#pragma once
// The bubble game's component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::ExplodeBubbles {

/// Registers the controller, the two bubbles and the friends.
void RegisterBubblesGame(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::ExplodeBubbles
