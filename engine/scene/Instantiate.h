#pragma once
// Copies of templates (or of any object): the whole hierarchy with every component and field.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Engine {

class ComponentRegistry;
class World;

/// The result of a copy: the copy's root and what each original became.
struct HierarchyCopy {
    GameObject* root = nullptr;
    std::map<const GameObject*, GameObject*> objects;
    std::map<const Component*, Component*> components;
};

/// Copies `original` and its descendants under `parent` (a root when null), every registered component
/// with its fields; references that point inside the original hierarchy point at the copies, the others
/// stay (with no registry, no component is copied). The copy's root is left inactive, so no hook has run yet:
/// the caller activates it. Components of unregistered types are skipped and described in `problems`.
HierarchyCopy CopyHierarchy(World& world, const GameObject& original, const ComponentRegistry* registry,
                            GameObject* parent, std::vector<std::string>* problems);

/// A live copy of `original` at a world position and rotation (degrees about z), under `parent` or at the
/// top. The copy's root takes the original's active flag; its hooks run as for a new object (Awake and
/// OnEnable now, Start before its first Update). Uses the current component registry.
GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation,
                        GameObject* parent = nullptr);
/// The same, keeping the original's local position and rotation.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

/// Copies the component's object and returns the copy's counterpart of `component`.
template <class T>
T& Instantiate(const T& component, Vec3 position, float rotation, GameObject* parent = nullptr);

namespace InstantiateDetail {
/// The copy with its map; position and rotation are applied when given.
HierarchyCopy Copy(const GameObject& original, const Vec3* position, const float* rotation,
                   GameObject* parent);
}  // namespace InstantiateDetail

template <class T>
T& Instantiate(const T& component, Vec3 position, float rotation, GameObject* parent) {
    HierarchyCopy copy = InstantiateDetail::Copy(component.GetGameObject(), &position, &rotation, parent);
    auto it = copy.components.find(&component);
    if (it != copy.components.end())
        if (auto* t = dynamic_cast<T*>(it->second)) return *t;
    // An unregistered type is not copied; a fresh one keeps the promise of a component to return.
    return copy.root->AddComponent<T>();
}

}  // namespace Engine
