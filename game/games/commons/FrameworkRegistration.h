#pragma once
// Scene-file names of the mini-game framework's shared components and of the end-of-game panels.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Commons {

/// Registers the state hooks, the panels' components and the methods their buttons call.
void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Commons
