/*
 * Enters the concrete physics components in the registry; Collider2D is abstract and has no entry.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The names are plain literals, so renaming a class does not change the name it is registered
    // under.
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace Engine
