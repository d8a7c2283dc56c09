/*
 * Runs a configured list of calls by name and converts such lists to and from JSON. Invoke
 * resolves each call's component and method through a registry at the moment of the call, so a
 * list holds just names, a target reference and an argument. Load reports mistakes through the
 * ReferenceMapper and keeps one slot per JSON entry, even a faulty one. Invoke checks again, since
 * targets can vanish and Add stores calls unchecked.
 */
#include "engine/scene/ActionList.h"

#include <cstdio>

#include "engine/scene/ComponentRegistry.h"

namespace Engine {

int ActionList::Invoke(const ComponentRegistry* registry) const {
    if (!registry) registry = ComponentRegistry::Current();
    if (!registry) {
        if (!calls.empty()) std::fprintf(stderr, "action list: no component registry; nothing called\n");
        return 0;
    }
    // A call may change this list (a button reconfigured by its own click): run a snapshot.
    const std::vector<ActionCall> snapshot = calls;
    int ran = 0;
    for (const ActionCall& call : snapshot) {
        GameObject* target = call.target.Get();
        if (!target) {
            std::fprintf(stderr, "action list: %s.%s skipped, its target is gone\n", call.component.c_str(),
                         call.method.c_str());
            continue;
        }
        // Both lookups are done before the test, so the message below can name the first that
        // failed; the argument comes last because its kind is known from the method.
        const ActionMethod* method = registry->FindMethod(call.component, call.method);
        Component* component = registry->FindOn(*target, call.component);
        if (!method || !component || !ActionArgFits(method->argKind, call.argument)) {
            std::fprintf(stderr, "action list: %s.%s on \"%s\" skipped (%s)\n", call.component.c_str(),
                         call.method.c_str(), target->Name().c_str(),
                         !method      ? "no such method"
                         : !component ? "the object lacks that component"
                                      : "wrong argument");
            continue;
        }
        method->call(*component, call.argument);
        ++ran;
    }
    return ran;
}

nlohmann::json FieldTraits<ActionList>::Save(const ActionList& v, ReferenceMapper& r) {
    nlohmann::json out = nlohmann::json::array();
    for (const ActionCall& call : v.calls) {
        nlohmann::json c = {{"target", r.SaveObject(call.target.Get())},
                            {"component", call.component},
                            {"method", call.method}};
        // A null argument is left out; Load then finds no key and leaves the call's argument null,
        // so the round trip holds.
        if (!call.argument.is_null()) c["argument"] = call.argument;
        out.push_back(std::move(c));
    }
    return out;
}

// A value that is not an array leaves v as it was. Otherwise the old calls are dropped, and a
// faulty entry is reported while the rest still load.
void FieldTraits<ActionList>::Load(ActionList& v, const nlohmann::json& j, ReferenceMapper& r) {
    if (!j.is_array()) {
        r.Error("expected a list of calls, found " + std::string(j.type_name()));
        return;
    }
    const ComponentRegistry* registry = r.Registry() ? r.Registry() : ComponentRegistry::Current();
    // Sized once: deferred target references keep pointing at the right call.
    v.calls.clear();
    v.calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& c = j[i];
        ActionCall& call = v.calls[i];
        const std::string which = "call " + std::to_string(i + 1) + ": ";
        if (!c.is_object()) {
            r.Error(which + "expected {\"target\", \"component\", \"method\"}, found " + c.type_name());
            continue;
        }
        for (auto& [key, value] : c.items())
            if (key != "target" && key != "component" && key != "method" && key != "argument")
                r.Error(which + "unknown key \"" + key + "\"");
        auto text = [&](const char* key, std::string& out) {
            auto it = c.find(key);
            if (it != c.end() && it->is_string() && !it->get<std::string>().empty()) {
                out = it->get<std::string>();
                return true;
            }
            r.Error(which + "\"" + key + "\" must be a non-empty string");
            return false;
        };
        // The single & evaluates both sides, so a call missing both names gets two errors; &&
        // would stop after the first.
        const bool named = text("component", call.component) & text("method", call.method);
        if (auto arg = c.find("argument"); arg != c.end()) {
            if (arg->is_structured())
                r.Error(which + "an argument is true, false, a number or a string");
            else
                call.argument = *arg;
        }
        bool typeKnown = true;
        // Without a registry, or with a name missing, these checks are skipped and a bad call is
        // caught by Invoke.
        if (registry && named) {
            typeKnown = registry->IsRegistered(call.component);
            const ActionMethod* m = registry->FindMethod(call.component, call.method);
            if (!typeKnown)
                r.Error(which + "unknown component type \"" + call.component + "\"");
            else if (!m)
                r.Error(which + "\"" + call.component + "\" has no action method \"" + call.method + "\"");
            else if (!ActionArgFits(m->argKind, call.argument))
                r.Error(which + call.component + "." + call.method + " takes " +
                        ActionArgKindName(m->argKind) + ", found " +
                        (call.argument.is_null() ? "none" : call.argument.type_name()));
        }
        auto target = c.find("target");
        if (target == c.end() || target->is_null()) {
            r.Error(which + "no target");
            continue;
        }
        // The callback may run after this loop has moved on, so it captures copies and a pointer
        // to the slot, not loop references. Until it has run, v.calls must not be resized nor the
        // registry destroyed.
        ActionCall* slot = &call;
        const std::string type = call.component;
        const bool check = registry && named && typeKnown;
        r.LoadObject(*target, [slot, registry, type, check](GameObject* o) {
            slot->target = Ref<GameObject>(o);
            // A null object passes; the result is false just for an object found without the
            // component. An unknown type, already reported above, turns the check off.
            return !o || !check || registry->FindOn(*o, type) != nullptr;
        });
    }
}

}  // namespace Engine
