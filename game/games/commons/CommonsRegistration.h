#pragma once
// Registers the mini-game framework's components (touch players, pieces, hints, movers, frames,
// characters) and their action-list methods for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Commons {

/// Call once at start-up, after the engine modules have registered theirs.
void RegisterCommonsComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Commons
