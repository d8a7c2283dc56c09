#pragma once
// The sea-cleaning games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Green {

/// Registers both controllers and the pieces, targets, characters and hooks they use.
void RegisterGreenGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Green
