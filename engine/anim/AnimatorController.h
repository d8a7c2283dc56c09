#pragma once
// The state machine an Animator runs: parameters, states playing clips, and the transitions between them.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

enum class ParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultValue = false;  // booleans only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: the state holds the object's own pose
    float speed = 1;                            // clip seconds per game second, above 0
    /// Registered component types told of this state's entry and exit (see AnimatorStateHook).
    std::vector<std::string> hooks;

    /// Game seconds the clip takes at this speed: its length divided by the speed (0 without a clip).
    float Length() const { return clip ? clip->Length() / speed : 0.0f; }
};

/// Taken when every condition it has holds: its trigger is set, its boolean has the value, the state's
/// clip has reached its end. A transition has at least one condition.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or any state
    int to = 0;
    std::string trigger;   // empty: no trigger condition
    std::string boolName;  // empty: no boolean condition
    bool boolValue = true;
    bool atEnd = false;
};

class AnimatorController {
public:
    /// Finds a clip by name for the controller being read; null with `error` set when it cannot.
    using ClipLoader =
        std::function<std::shared_ptr<const AnimationClip>(const std::string& name, std::string& error)>;

    /// Reads a controller; a state's "clip" is a clip name (through `loadClip`) or an inline clip object.
    /// Null with `error` set ("state \"Appear\": clip \"pop\": no such file").
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& data,
                                                              const ClipLoader& loadClip, std::string& error);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }

    /// Index of the named state or parameter, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = 0;
};

}  // namespace Engine
