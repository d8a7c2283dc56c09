#pragma once
// The shape games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Shapes {

/// Registers the three controllers, Shape and Goal.
void RegisterShapeGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Shapes
