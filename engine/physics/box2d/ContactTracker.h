#pragma once
// Turns Box2D's contact list after a step into enter, stay and exit events for both objects of each pair.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace Engine::Box2D {

enum class ContactPhase { Enter, Stay, Exit };

/// Box2D reports when contacts begin and end but has no "stay", and a callback in the middle of a step may
/// not change the world; so the touching pairs are read from the contact list after the step and compared
/// with the previous step's.
class ContactTracker {
public:
    /// Reads the touching pairs and delivers, in this order: exits of pairs no longer touching (so a piece
    /// that slid from one goal onto another leaves the first before it stays on the second), enters of new
    /// pairs, then stays of every touching pair in the order they began.
    void Update(b2World& world);

private:
    struct Pair {
        std::uint64_t a = 0, b = 0;  // collider ids, a < b
        Ref<Collider2D> colliderA, colliderB;
        Ref<GameObject> objectA, objectB;
        bool trigger = false;
        Vec2 point{}, normal{}, relativeVelocity{};  // normal and velocity as seen from A
    };
    static void Deliver(const Pair& pair, ContactPhase phase);

    std::vector<Pair> _touching;  // in the order they began
};

}  // namespace Engine::Box2D
