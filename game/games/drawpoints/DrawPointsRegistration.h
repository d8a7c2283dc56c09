#pragma once
// The connect-the-dots games' component types, for the scene files, and their scene checks.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::DrawPoints {

/// Registers the dots, the drawing, the two game controllers and the touch player; adds the check of the
/// chains to `--check-assets`.
void RegisterDrawPointsGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::DrawPoints
