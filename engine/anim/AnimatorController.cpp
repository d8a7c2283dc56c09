/*
 * Turns a controller's JSON into the lists an Animator steps through, replacing state names in
 * transitions by indices. FromJson() reads parameters, then states, then transitions, because a
 * transition is checked against both of the others. Each Read function fills one entry and returns
 * an empty string or a message; FromJson() puts the entry's position in front, stores it in
 * `error` and returns null at the first failure. An Animator relies on these checks and indexes
 * the lists without testing again.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/scene/SceneLoader.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Returns a message for the first key not in `allowed`, or an empty string, so a misspelt field is
// an error and not silently ignored. Callers make sure that `j` is an object first.
std::string CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed) {
    for (auto& [key, value] : j.items()) {
        bool ok = false;
        for (auto a : allowed)
            ok = ok || key == a;
        if (!ok) return "unknown field \"" + key + "\"";
    }
    return "";
}

std::string ReadParameter(const Json& j, AnimatorParameter& p) {
    if (!j.is_object()) return "expected {\"name\": ..., \"type\": \"trigger\" or \"bool\"}";
    if (std::string e = CheckKeys(j, {"name", "type", "default"}); !e.empty()) return e;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return "name: expected a parameter name";
    p.name = j["name"].get<std::string>();
    const auto typeIt = j.find("type");
    // A missing type, or one that is not a string, becomes empty and falls through to the error
    // below.
    const std::string type = typeIt != j.end() && typeIt->is_string() ? typeIt->get<std::string>() : "";
    if (type == "trigger")
        p.type = ParameterType::Trigger;
    else if (type == "bool")
        p.type = ParameterType::Bool;
    else
        return "\"" + p.name + "\": type: expected \"trigger\" or \"bool\"";
    if (auto d = j.find("default"); d != j.end()) {
        if (p.type != ParameterType::Bool || !d->is_boolean())
            return "\"" + p.name + "\": default: only a bool has one, true or false";
        p.defaultValue = d->get<bool>();
    }
    return "";
}

std::string ReadState(const Json& j, AnimatorState& s, const AnimatorController::ClipLoader& loadClip) {
    if (!j.is_object()) return "expected {\"name\": ..., \"clip\": ...}";
    if (std::string e = CheckKeys(j, {"name", "clip", "speed", "hooks"}); !e.empty()) return e;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return "name: expected a state name";
    s.name = j["name"].get<std::string>();
    const std::string where = "state \"" + s.name + "\": ";
    if (auto c = j.find("clip"); c != j.end()) {
        std::string error;
        if (c->is_string()) {
            // A state without "clip" keeps a null clip, which is allowed, but a name that cannot
            // be loaded is an error. With no loader, or no message from it, the reason reads
            // "unknown".
            s.clip = loadClip ? loadClip(c->get<std::string>(), error) : nullptr;
            if (!s.clip)
                return where + "clip \"" + c->get<std::string>() +
                       "\": " + (error.empty() ? "unknown" : error);
        } else {
            s.clip = AnimationClip::FromJson(*c, error);
            if (!s.clip) return where + "clip: " + error;
        }
    }
    if (auto sp = j.find("speed"); sp != j.end()) {
        // Length() divides by the speed and Advance() multiplies by it: 0 would stop the clip, and
        // a negative speed would run _time backwards, away from the clip's end.
        if (!sp->is_number() || !std::isfinite(sp->get<double>()) || sp->get<double>() <= 0)
            return where + "speed: expected a number above 0";
        s.speed = static_cast<float>(sp->get<double>());
    }
    if (auto h = j.find("hooks"); h != j.end()) {
        if (!h->is_array()) return where + "hooks: expected a list of component type names";
        for (const Json& name : *h) {
            if (!name.is_string() || name.get<std::string>().empty())
                return where + "hooks: expected component type names";
            // Only the shape is checked here; whether the type exists and is a hook comes out in
            // Animator::ResolveHooks().
            s.hooks.push_back(name.get<std::string>());
        }
    }
    return "";
}

std::string ReadTransition(const Json& j, AnimatorTransition& t, const AnimatorController& c) {
    if (!j.is_object()) return "expected {\"from\": ..., \"to\": ..., and a condition}";
    if (std::string e = CheckKeys(j, {"from", "to", "trigger", "bool", "value", "atEnd"}); !e.empty())
        return e;
    const auto fromIt = j.find("from");
    if (fromIt == j.end() || !fromIt->is_string()) return "from: expected a state name (or \"any\")";
    const std::string& from = fromIt->get_ref<const std::string&>();
    // Tested before the state names, so a state called "any" can be a target but cannot be named
    // as a source.
    if (from == "any") {
        t.from = AnimatorTransition::kAnyState;
    } else if ((t.from = c.FindState(from)) < 0) {
        return "from: no state \"" + from + "\" (or \"any\")";
    }
    const auto toIt = j.find("to");
    if (toIt == j.end() || !toIt->is_string()) return "to: expected a state name";
    const std::string& to = toIt->get_ref<const std::string&>();
    if ((t.to = c.FindState(to)) < 0) return "to: no state \"" + to + "\"";
    if (auto tr = j.find("trigger"); tr != j.end()) {
        // A value that is not a string becomes an empty name. FindParameter() gives -1 for it,
        // because ReadParameter() refuses empty names, so it ends in the error below with a
        // preview of what was written.
        t.trigger = tr->is_string() ? tr->get<std::string>() : "";
        const int p = c.FindParameter(t.trigger);
        if (p < 0 || c.Parameters()[p].type != ParameterType::Trigger)
            return "trigger: " + SceneLoader::Preview(*tr) + " is not a trigger parameter";
    }
    if (auto b = j.find("bool"); b != j.end()) {
        t.boolName = b->is_string() ? b->get<std::string>() : "";
        const int p = c.FindParameter(t.boolName);
        if (p < 0 || c.Parameters()[p].type != ParameterType::Bool)
            return "bool: " + SceneLoader::Preview(*b) + " is not a bool parameter";
        // A bool condition must spell out its value; there is no fallback to the initial true of
        // boolValue.
        auto v = j.find("value");
        if (v == j.end() || !v->is_boolean())
            return "value: expected true or false for \"" + t.boolName + "\"";
        t.boolValue = v->get<bool>();
    } else if (j.contains("value")) {
        return "value: only with \"bool\"";
    }
    if (auto e = j.find("atEnd"); e != j.end()) {
        if (!e->is_boolean()) return "atEnd: expected true or false";
        t.atEnd = e->get<bool>();
    }
    // "atEnd": false is accepted as a field but does not count as a condition. A transition with
    // no condition at all would hold on each step.
    if (t.trigger.empty() && t.boolName.empty() && !t.atEnd)
        return "needs a condition: \"trigger\", \"bool\" with \"value\", or \"atEnd\": true";
    // Without a trigger, a transition from any state into its own target would restart it every frame.
    if (t.from == AnimatorTransition::kAnyState && t.trigger.empty())
        return "a transition from any state needs a trigger";
    return "";
}

}  // namespace

// Exact match by linear scan; FromJson() refuses duplicate names, so the first hit is the only
// one.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       const ClipLoader& loadClip,
                                                                       std::string& error) {
    error.clear();
    auto fail = [&](std::string what) {
        error = std::move(what);
        return nullptr;
    };
    if (!data.is_object()) return fail("expected an object with \"states\"");
    if (std::string e = CheckKeys(data, {"parameters", "defaultState", "states", "transitions", "comment"});
        !e.empty())
        return fail(e);
    // Not visible to the caller until it is complete: on a failure the half-filled controller is
    // dropped with `c`.
    auto c = std::make_shared<AnimatorController>();
    if (auto params = data.find("parameters"); params != data.end()) {
        if (!params->is_array()) return fail("parameters: expected a list");
        for (size_t i = 0; i < params->size(); ++i) {
            AnimatorParameter p;
            if (std::string e = ReadParameter((*params)[i], p); !e.empty())
                return fail("parameter " + std::to_string(i + 1) + ": " + e);
            if (c->FindParameter(p.name) >= 0) return fail("parameter \"" + p.name + "\" is declared twice");
            c->_parameters.push_back(std::move(p));
        }
    }
    auto states = data.find("states");
    // At least one state is required because the default index starts at 0 and an Animator uses it
    // on the list without a range check.
    if (states == data.end() || !states->is_array() || states->empty())
        return fail("states: expected a list of at least one state");
    for (size_t i = 0; i < states->size(); ++i) {
        AnimatorState s;
        // Positions in messages count from 1: a bad speed in the second state, "Idle", gives:
        // state 2: state "Idle": speed: expected a number above 0.
        if (std::string e = ReadState((*states)[i], s, loadClip); !e.empty())
            return fail("state " + std::to_string(i + 1) + ": " + e);
        if (c->FindState(s.name) >= 0) return fail("state \"" + s.name + "\" is declared twice");
        c->_states.push_back(std::move(s));
    }
    // When left out, the default stays at index 0, the first state. A value that is not a string
    // takes the same error path as an unknown name.
    if (auto d = data.find("defaultState"); d != data.end()) {
        c->_defaultState = d->is_string() ? c->FindState(d->get<std::string>()) : -1;
        if (c->_defaultState < 0) return fail("defaultState: no state " + SceneLoader::Preview(*d));
    }
    if (auto transitions = data.find("transitions"); transitions != data.end()) {
        if (!transitions->is_array()) return fail("transitions: expected a list");
        for (size_t i = 0; i < transitions->size(); ++i) {
            AnimatorTransition t;
            if (std::string e = ReadTransition((*transitions)[i], t, *c); !e.empty())
                return fail("transition " + std::to_string(i + 1) + ": " + e);
            // The order of the list is kept and matters: Animator::FindTransition() takes the
            // first that holds, after trying those from any state.
            c->_transitions.push_back(std::move(t));
        }
    }
    return c;
}

}  // namespace Engine
