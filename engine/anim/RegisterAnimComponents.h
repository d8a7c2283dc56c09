#pragma once
// The animation module's component types and action-list methods, by name.

namespace Engine {

class ComponentRegistry;

/// Registers "Animator" and its methods SetTrigger and ResetTrigger (one string argument).
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace Engine
