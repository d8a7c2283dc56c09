/*
 * Maps component type names to factories, finders and callable methods, and maps C++ types back to
 * names. A type must be added before its methods, because a method finds its entry by type.
 * Lookups answer null or empty for an unknown name and leave the message to the caller, while
 * failed registrations print to standard error and return false. One registry at a time can be
 * current, for callers that are not given one.
 */
#include "engine/scene/ComponentRegistry.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {
// Not owned. It becomes null when the current registry is destroyed, even if another still exists;
// that one needs MakeCurrent to take over.
ComponentRegistry* g_current = nullptr;
}

const char* ActionArgKindName(ActionArgKind kind) {
    switch (kind) {
        case ActionArgKind::None:
            return "no argument";
        case ActionArgKind::Bool:
            return "true or false";
        case ActionArgKind::Int:
            return "a whole number";
        case ActionArgKind::Float:
            return "a number";
        case ActionArgKind::String:
            return "a string";
        case ActionArgKind::Enum:
            return "an enumeration number";
    }
    return "?";
}

// No conversion is attempted: 2.0 does not fit Int because the JSON library stores it as a
// floating-point number, while 2 does fit Float.
bool ActionArgFits(ActionArgKind kind, const nlohmann::json& j) {
    switch (kind) {
        case ActionArgKind::None:
            return j.is_null();
        case ActionArgKind::Bool:
            return j.is_boolean();
        case ActionArgKind::Int:
        case ActionArgKind::Enum:
            // Unsigned values are tested apart, since one above the long long range would turn
            // negative in the signed read: 18446744073709551615 would become -1 and pass.
            // 3000000000 is refused here as above INT_MAX.
            if (j.is_number_unsigned()) return j.get<unsigned long long>() <= INT_MAX;
            return j.is_number_integer() && j.get<long long>() >= INT_MIN && j.get<long long>() <= INT_MAX;
        case ActionArgKind::Float:
            return j.is_number() && std::isfinite(j.get<double>());
        case ActionArgKind::String:
            return j.is_string();
    }
    return false;
}

ComponentRegistry::ComponentRegistry() {
    if (!g_current) g_current = this;
}

ComponentRegistry::~ComponentRegistry() {
    if (g_current == this) g_current = nullptr;
}

ComponentRegistry* ComponentRegistry::Current() {
    return g_current;
}

void ComponentRegistry::MakeCurrent() {
    g_current = this;
}

bool ComponentRegistry::Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> create,
                            std::function<Component*(const GameObject&)> find) {
    if (name.empty() || _byName.count(name) || _nameOf.count(type)) {
        // A second registration would make data files ambiguous; the first one wins.
        std::fprintf(stderr, "component registry: \"%s\" is already registered or its type is\n",
                     name.c_str());
        return false;
    }
    // name is copied here and moved on the next line; in the other order the type would map to a
    // moved-from string.
    _nameOf.emplace(type, name);
    _byName.emplace(std::move(name), Entry{type, std::move(create), std::move(find), {}});
    return true;
}

ComponentRegistry::Entry* ComponentRegistry::EntryOf(std::type_index type) {
    auto name = _nameOf.find(type);
    if (name == _nameOf.end()) return nullptr;
    // No end check is needed: Add fills both maps together, so the name of a known type has an
    // entry.
    return &_byName.find(name->second)->second;
}

bool ComponentRegistry::AddMethodEntry(std::type_index type, std::string name, ActionMethod method) {
    Entry* e = EntryOf(type);
    if (!e) {
        std::fprintf(stderr, "component registry: method \"%s\" added to an unregistered type\n",
                     name.c_str());
        return false;
    }
    // Names are unique within one type, so overloads need a name each; two types may share a
    // method name.
    if (name.empty() || e->methods.count(name)) {
        std::fprintf(stderr, "component registry: method \"%s\" is already registered\n", name.c_str());
        return false;
    }
    e->methods.emplace(std::move(name), std::move(method));
    return true;
}

bool ComponentRegistry::IsRegistered(std::string_view name) const {
    return _byName.find(name) != _byName.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.create();
}

// The match is on the exact type: a class derived from a registered one gets an empty name unless
// it is registered itself.
std::string ComponentRegistry::NameOf(const Component& component) const {
    auto it = _nameOf.find(typeid(component));
    return it == _nameOf.end() ? std::string() : it->second;
}

Component* ComponentRegistry::FindOn(const GameObject& object, std::string_view type) const {
    auto it = _byName.find(type);
    // Null means either an unknown type or an object without that component; IsRegistered tells
    // the two apart.
    return it == _byName.end() ? nullptr : it->second.find(object);
}

const ActionMethod* ComponentRegistry::FindMethod(std::string_view type, std::string_view method) const {
    auto it = _byName.find(type);
    if (it == _byName.end()) return nullptr;
    auto m = it->second.methods.find(method);
    return m == it->second.methods.end() ? nullptr : &m->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (auto& [name, e] : _byName)
        out.push_back(name);
    return out;
}

std::vector<std::string> ComponentRegistry::MethodNames(std::string_view type) const {
    std::vector<std::string> out;
    auto it = _byName.find(type);
    // An unknown type gives the same empty list as a type without methods.
    if (it == _byName.end()) return out;
    for (auto& [name, m] : it->second.methods)
        out.push_back(name);
    return out;
}

}  // namespace Engine
