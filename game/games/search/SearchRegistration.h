#pragma once
// The search games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Search {

/// Registers hide and seek (controller, hiding place, magnifying glass) and the search game (controller,
/// hidden object).
void RegisterSearchGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Search
