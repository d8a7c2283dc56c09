#pragma once
// A configured list of calls (a button's click, a collision's reaction): each names a target object, a
// component type on it, a method registered for action lists and at most one argument.
//
//   "_onClick": [{"target": 4, "component": "AudioSource", "method": "Play"},
//                {"target": 7, "component": "Animator", "method": "SetTrigger", "argument": "Jump"}]
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace Engine {

class ComponentRegistry;

/// One call of an action list.
struct ActionCall {
    Ref<GameObject> target;
    std::string component;    // registered type name
    std::string method;       // registered method name
    nlohmann::json argument;  // null for none; a bool, number or string (enumerations by number)
};

/// A list of calls, run in order by Invoke. A field type: components declare it like any other field.
class ActionList {
public:
    std::vector<ActionCall> calls;

    void Add(Ref<GameObject> target, std::string component, std::string method,
             nlohmann::json argument = nullptr) {
        calls.push_back({target, std::move(component), std::move(method), std::move(argument)});
    }
    bool Empty() const { return calls.empty(); }

    /// Calls each in order through the registry (the current one when none is given). A call whose
    /// target is gone, lacks the component, names an unknown method or has an argument of the wrong kind
    /// is skipped with a message on standard error. Returns how many calls ran.
    int Invoke(const ComponentRegistry* registry = nullptr) const;
};

template <>
struct FieldTraits<ActionList> {
    using T = ActionList;
    static nlohmann::json Save(const T& v, ReferenceMapper& r);
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r);
    MOSSARIA_FIELD_OPS(FieldKind::Actions, "ActionList")
};

}  // namespace Engine
