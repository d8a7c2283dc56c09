/*
 * Holds the non-template parts of the helpers: the search for a second object with the same tag,
 * and the random placement behind IntantiateObjectsAtRandomPositions.
 */
#include "game/shell/ObjectsHelper.h"

#include "engine/scene/Instantiate.h"

namespace Quillfin::Utils {

// Searches the object's own world, not the current one.
Engine::GameObject* ObjectsHelper::FindWithSameTag(const Engine::GameObject* object) {
    if (!object) return nullptr;
    for (Engine::GameObject* other : object->GetWorld().FindObjectsWithTag(object->Tag()))
        if (other != object) return other;
    return nullptr;
}

// The copies follow template order, but skipped templates leave no gap, so indexes may differ.
// Three templates and two positions give two copies.
std::vector<Engine::GameObject*> ObjectsHelper::InstantiateAtRandomPositions(
    const std::vector<const Engine::GameObject*>& templates, const std::vector<Engine::Vec3>& positions,
    Engine::GameObject* parent) {
    std::vector<Engine::GameObject*> copies;
    std::vector<Engine::Vec3> free = positions;
    for (const Engine::GameObject* original : templates) {
        // Each position takes one copy; once they are used up the remaining templates are left out.
        if (free.empty()) break;
        if (!original) continue;
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())));
        copies.push_back(
            &Engine::Instantiate(*original, free[index], original->GetTransform().Rotation(), parent));
        // Removing the used position keeps a later copy from landing on it.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return copies;
}

}  // namespace Quillfin::Utils
