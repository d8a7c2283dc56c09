#pragma once
// A named object of a scene: a Transform, a tag, an active flag and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Component;
class World;

/// Created and owned by a World (World::CreateObject); destroyed with World::Destroy.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Tag() const { return _tag; }
    /// Sets a tag of the tag registry; an unknown tag is refused with a message and the tag stays.
    bool SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    World& GetWorld() const { return *_world; }

    /// Survives scene switches (see World::DontDestroyOnLoad).
    bool IsPersistent() const;
    bool IsDestroyPending() const { return _destroyPending; }

    /// Adds a component; its Awake and OnEnable run now when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// Adds an already constructed component (used by the scene loader's registry).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (auto* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t; t = t->Parent()) {
            const GameObject& g = t->Owner();
            if (!includeInactive && !g.ActiveInHierarchy()) continue;
            if (auto* c = g.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    /// Every component, removed ones excluded, in the order they were added.
    std::vector<Component*> Components() const;

private:
    friend class World;
    friend class Component;
    GameObject(World& world, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    static bool IsRemoved(const Component& c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* c : GetComponents<T>())
            out.push_back(c);
        for (Transform* child : _transform.Children())
            child->Owner().CollectInChildren(out, includeInactive);
    }

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _persistent = false;
    bool _destroyPending = false;
    size_t _slot = 0;  // index in the world's object list
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine
