#pragma once
// The shell's component types and the methods its scenes' buttons call.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::UI {

/// Registers every shell component (controllers, loading screen, navigation buttons, placeholder).
void RegisterShellComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::UI
