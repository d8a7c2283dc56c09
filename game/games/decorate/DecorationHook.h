#pragma once
// A hook point of a decoration: where it hangs on the tree.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider2D;
}

namespace Quillfin::Games::Decorate {

/// On a child point of a decoration; no fields.
class DecorationHook : public Engine::Component {
public:
    /// Below this squared distance the hook counts as on the tree (within 0.00001).
    static constexpr float OnGoalSquaredDistance = 1e-10f;

    /// The point of `goal` nearest the hook (itself when inside), at the hook's depth; (0, 0, 0) without a
    /// goal.
    Engine::Vec3 GetClosestPoint(const Engine::Collider2D* goal) const;
    /// The hook lies on the goal's outline or inside it; false without a goal.
    bool IsOnGoal(const Engine::Collider2D* goal) const;
};

}  // namespace Quillfin::Games::Decorate
