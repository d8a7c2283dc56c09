#pragma once
// The decorating game's component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Decorate {

/// Registers the controller, the decoration and its hook.
void RegisterDecorateGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Decorate
