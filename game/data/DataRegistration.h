#pragma once
// Makes the data layer's components known to scene files by name.

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Data {

/// Registers DataController.
void RegisterDataComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Data
