#pragma once
// The settings panel's, the parental gate's and the parents' area's component types, for the scene files.

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::UI::Settings {

/// Registers the types and their action-list methods; call after the shell's registration (it adds
/// methods to UIController and UIHandler).
void RegisterSettingsComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::UI::Settings
