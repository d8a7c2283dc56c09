/*
 * Handles an object's tag, activity and component storage, leaving activation and component
 * start-up to the World. Activity and persistence are worked out by walking up the parents on each
 * call, so no cached value can go stale when the hierarchy changes.
 */
#include "engine/core/GameObject.h"

#include <cstdio>

#include "engine/core/Tags.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    while (!_components.empty())
        _components.pop_back();
}

bool GameObject::SetTag(std::string_view tag) {
    if (!TagRegistry::IsKnown(tag)) {
        // A string_view need not end in a null, so the length is passed with the text.
        std::fprintf(stderr, "object \"%s\": tag \"%.*s\" is not in the tag list\n", _name.c_str(),
                     static_cast<int>(tag.size()), tag.data());
        return false;
    }
    _tag = std::string(tag);
    return true;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->Owner()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    _world->SetActiveInternal(*this, active);
}

bool GameObject::IsPersistent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (t->Owner()._persistent) return true;
    return false;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; it stays valid when the vector grows, because the
    // component itself lives on the heap. The owner and the list entry are set before the World is
    // told, so hooks run from there can use both.
    Component& c = *component;
    c._gameObject = this;
    _components.push_back(std::move(component));
    _world->OnComponentAttached(c);
    return c;
}

bool GameObject::IsRemoved(const Component& c) {
    return c._destroyPending;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    for (auto& c : _components)
        if (!c->_destroyPending) out.push_back(c.get());
    return out;
}

}  // namespace Engine
