#pragma once
// Component types by name: creating them from data, naming an instance, and the methods action lists call.
//
//   registry.Register<SpriteRenderer>("SpriteRenderer");
//   registry.Method<AudioSource>("Play", &AudioSource::Play);          // no argument
//   registry.Method<Animator>("SetTrigger", &Animator::SetTrigger);   // one string argument
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

/// The argument an action-list method takes: none or one of these.
enum class ActionArgKind { None, Bool, Int, Float, String, Enum };

/// Human name of an argument kind, for messages ("a whole number").
const char* ActionArgKindName(ActionArgKind kind);

/// Whether a data value fits an argument kind (null for None; enums by whole number).
bool ActionArgFits(ActionArgKind kind, const nlohmann::json& value);

/// A method an action list may call by name. `call` gets the component (already of the registered type)
/// and an argument that ActionArgFits.
struct ActionMethod {
    ActionArgKind argKind = ActionArgKind::None;
    std::function<void(Component&, const nlohmann::json&)> call;
};

namespace RegistryDetail {
template <class A, class = void>
struct Arg {
    static_assert(sizeof(A) == 0, "action methods take no argument or one bool, int, float, string or enum");
};
template <>
struct Arg<bool> {
    static constexpr ActionArgKind kind = ActionArgKind::Bool;
    static bool From(const nlohmann::json& j) { return j.get<bool>(); }
};
template <>
struct Arg<int> {
    static constexpr ActionArgKind kind = ActionArgKind::Int;
    static int From(const nlohmann::json& j) { return static_cast<int>(j.get<long long>()); }
};
template <>
struct Arg<float> {
    static constexpr ActionArgKind kind = ActionArgKind::Float;
    static float From(const nlohmann::json& j) { return static_cast<float>(j.get<double>()); }
};
template <>
struct Arg<std::string> {
    static constexpr ActionArgKind kind = ActionArgKind::String;
    static std::string From(const nlohmann::json& j) { return j.get<std::string>(); }
};
template <class E>
struct Arg<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr ActionArgKind kind = ActionArgKind::Enum;
    static E From(const nlohmann::json& j) { return static_cast<E>(j.get<long long>()); }
};
}  // namespace RegistryDetail

/// Every component type the data files may name. One per run (the scene system owns it); modules fill it
/// at start-up with one explicit RegisterXxxComponents(registry) call each.
class ComponentRegistry {
public:
    ComponentRegistry();
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    /// The registry most recently made current (a new one becomes current when none is). Action lists
    /// built in code call through it.
    static ComponentRegistry* Current();
    void MakeCurrent();

    /// Registers T under `name` (its class name). A name or type registered twice is refused (false, with a
    /// message on standard error) and the first registration stays.
    template <class T>
    bool Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components register");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered component needs a default constructor");
        return Add(
            std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); },
            [](const GameObject& o) -> Component* { return o.GetComponent<T>(); });
    }

    /// Makes a method of T callable from action lists as (type name of T, `name`). T must be registered
    /// first. The method takes nothing or one bool, int, float, string or enum; its result is ignored.
    template <class T, class C, class R>
    bool Method(std::string name, R (C::*method)()) {
        return AddMethod<T>(std::move(name), ActionArgKind::None,
                            [method](T& t, const nlohmann::json&) { (t.*method)(); });
    }
    template <class T, class C, class R>
    bool Method(std::string name, R (C::*method)() const) {
        return AddMethod<T>(std::move(name), ActionArgKind::None,
                            [method](T& t, const nlohmann::json&) { (t.*method)(); });
    }
    template <class T, class C, class R, class A>
    bool Method(std::string name, R (C::*method)(A)) {
        using Arg = RegistryDetail::Arg<std::remove_cvref_t<A>>;
        return AddMethod<T>(std::move(name), Arg::kind,
                            [method](T& t, const nlohmann::json& j) { (t.*method)(Arg::From(j)); });
    }
    template <class T, class C, class R, class A>
    bool Method(std::string name, R (C::*method)(A) const) {
        using Arg = RegistryDetail::Arg<std::remove_cvref_t<A>>;
        return AddMethod<T>(std::move(name), Arg::kind,
                            [method](T& t, const nlohmann::json& j) { (t.*method)(Arg::From(j)); });
    }

    bool IsRegistered(std::string_view name) const;
    /// A new, unattached component of the named type, or null when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    /// The registered name of the component's exact type, or empty.
    std::string NameOf(const Component& component) const;
    /// The first component of the named type on the object (derived types count), or null.
    Component* FindOn(const GameObject& object, std::string_view type) const;
    /// A registered method, or null.
    const ActionMethod* FindMethod(std::string_view type, std::string_view method) const;
    /// Every registered type name, sorted.
    std::vector<std::string> TypeNames() const;
    /// Method names of a type, sorted.
    std::vector<std::string> MethodNames(std::string_view type) const;

private:
    struct Entry {
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
        std::function<Component*(const GameObject&)> find;
        std::map<std::string, ActionMethod, std::less<>> methods;
    };

    bool Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
             std::function<Component*(const GameObject&)> find);
    Entry* EntryOf(std::type_index type);
    bool AddMethodEntry(std::type_index type, std::string name, ActionMethod method);

    template <class T, class F>
    bool AddMethod(std::string name, ActionArgKind kind, F f) {
        ActionMethod m;
        m.argKind = kind;
        m.call = [f](Component& c, const nlohmann::json& j) {
            if (auto* t = dynamic_cast<T*>(&c)) f(*t, j);
        };
        return AddMethodEntry(typeid(T), std::move(name), std::move(m));
    }

    std::map<std::string, Entry, std::less<>> _byName;
    std::map<std::type_index, std::string> _nameOf;
};

}  // namespace Engine
