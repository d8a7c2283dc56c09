#pragma once
// Component types of the achievements, wardrobe and menu-progress module, for the scene files.

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin {

/// Registers every component type of this module and the methods its buttons call.
void RegisterProgressComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin
