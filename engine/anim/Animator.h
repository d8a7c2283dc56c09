#pragma once
// Plays an animator controller on its object: parameters set by code, states playing clips, transitions,
// and hooks told when a state is entered or left. Advanced by the AnimatorSystem once per frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateHook.h"
#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {

/// A state hook named in scene data: a component type registered by that name, found on the animator's
/// object or added to it when missing.
struct AnimatorStateHookBinding {
    std::string _state;
    std::string _hook;
    void VisitFields(FieldVisitor& v) {
        v.Field("_state", _state);
        v.Field("_hook", _hook);
    }
};

/// Needs an AnimatorSystem in its World (the app installs one; tests add their own) to advance.
/// Enters its controller's default state on its first frame. While its object is inactive or it is
/// disabled it stands still and ignores triggers and booleans; when it is enabled again it starts over
/// from the default state with the parameters' defaults, unless `_keepStateOnDisable`.
class Animator : public Component {
public:
    Animator() = default;
    /// `controller` names assets/animations/NAME.json.
    explicit Animator(AnimationAsset controller) : _controller(std::move(controller)) {}

    /// Changes the controller; the animator starts over from its default state next frame.
    void SetController(AnimationAsset controller);
    /// A controller built in code (tests, generated animations).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller in use, or null (none set, or its file is broken: one message names it).
    const AnimatorController* Controller() const;

    /// Latches a trigger until a transition takes it or ResetTrigger clears it. Ignored when the animator
    /// is not active and enabled, or the controller has no such trigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// Sets a boolean parameter; ignored like SetTrigger.
    void SetBool(const std::string& name, bool value);
    /// A boolean's value (a trigger's latch); false for an unknown name.
    bool GetBool(const std::string& name) const;
    bool HasParameter(std::string_view name) const;

    /// The state being played (before the first frame, the one it will enter); empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// The current state's length in game seconds: its clip's length divided by its speed.
    float CurrentStateLength() const;
    /// Game seconds since the current state was entered.
    float CurrentStateTime() const;

    /// Tells `hook` (a component implementing AnimatorStateHook) about entries to and exits from `state`.
    /// The component is not owned; a destroyed one is skipped.
    void AddStateHook(std::string state, Component& hook);
    /// A hook owned by the animator (code-only hooks, tests).
    void AddStateHook(std::string state, std::shared_ptr<AnimatorStateHook> hook);

    /// One step of `seconds` game seconds: time runs, the pose is written, then at most one transition is
    /// taken. Called by the AnimatorSystem with 1/30 s; does nothing unless active and enabled.
    void Advance(float seconds);

    void VisitFields(FieldVisitor& v) override {
        v.Field("_controller", _controller);
        v.Field("_stateHooks", _stateHooks);
        v.Field("_keepStateOnDisable", _keepStateOnDisable);
    }

protected:
    void OnEnable() override;

private:
    struct Hook {
        int state;
        std::string stateName;
        Ref<Component> component;           // for component hooks
        AnimatorStateHook* hook = nullptr;  // valid while `component` is (or `owned` is set)
        std::shared_ptr<AnimatorStateHook> owned;
        bool fromData = false;  // made from scene data or the controller; redone on a change
    };

    const AnimatorController* Resolve() const;
    void Restart();
    void ResolveHooks();
    int FindTransition() const;
    void EnterState(int state);
    void CallHooks(int state, bool enter);
    void AddHookEntry(const std::string& state, Component& component, bool fromData);

    AnimationAsset _controller;
    std::vector<AnimatorStateHookBinding> _stateHooks;
    bool _keepStateOnDisable = false;

    mutable std::shared_ptr<const AnimatorController> _resolved;
    mutable std::string _resolvedName;
    mutable bool _codeController = false;
    mutable bool _nameResolved = false;
    std::vector<bool> _values;  // one per parameter: a boolean's value or a trigger's latch
    std::vector<Hook> _hooks;
    AnimatedPose _pose;
    const AnimatorController* _playing = nullptr;            // the controller the state below belongs to
    std::shared_ptr<const AnimatorController> _playingHold;  // keeps it while it plays
    int _state = -1;
    double _time = 0;  // clip seconds into the state (game seconds times the state's speed)
    bool _started = false;
    bool _hooksResolved = false;
};

}  // namespace Engine
