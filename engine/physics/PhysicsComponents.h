#pragma once
// The physics module's component types, for scene files.

namespace Engine {

class ComponentRegistry;

/// Registers BoxCollider2D, CircleCollider2D, PolygonCollider2D and Rigidbody2D under their class names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
