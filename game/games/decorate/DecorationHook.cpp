/*
 * Measures in the plane only: the nearest point takes the hook's own depth, so a tree at another
 * depth can still be touched.
 */
#include "game/games/decorate/DecorationHook.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Quillfin::Games::Decorate {

Engine::Vec3 DecorationHook::GetClosestPoint(const Engine::Collider2D* goal) const {
    if (!goal) return {0, 0, 0};
    const Engine::Vec3 hook = GetTransform().Position();
    const Engine::Vec2 closest = goal->ClosestPoint(hook.XY());
    return {closest.x, closest.y, hook.z};
}

bool DecorationHook::IsOnGoal(const Engine::Collider2D* goal) const {
    if (!goal) return false;
    const Engine::Vec3 hook = GetTransform().Position();
    const Engine::Vec3 closest = GetClosestPoint(goal);
    const float dx = closest.x - hook.x, dy = closest.y - hook.y, dz = closest.z - hook.z;
    // Squared distances are compared, which needs no root; a hook inside the tree gives 0 and
    // passes.
    return dx * dx + dy * dy + dz * dz < OnGoalSquaredDistance;
}

}  // namespace Quillfin::Games::Decorate
