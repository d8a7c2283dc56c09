/*
 * Steps one animator through its controller's states: Advance() adds time, writes the pose, then
 * takes at most one transition and calls the hooks around it. The controller wanted (Resolve())
 * and the one playing (_playing) are kept apart; when they differ, the next step, SetTrigger() or
 * SetBool() calls Restart(). _values, _state and the hooks' indices are positions in _playing's
 * lists, so they mean nothing for another controller. Hooks may change this animator, so Advance()
 * checks it again after they run.
 */
#include "engine/anim/Animator.h"

#include <cstdio>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

namespace {
const std::string kNoState;
}

void Animator::SetController(AnimationAsset controller) {
    _controller = std::move(controller);
    _codeController = false;
    _nameResolved = false;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Only the wanted controller changes here; _playing stays as it is until Advance(),
    // SetTrigger() or SetBool() sees the difference and restarts.
    _resolved = std::move(controller);
    _codeController = true;
}

const AnimatorController* Animator::Resolve() const {
    if (!_codeController && (!_nameResolved || _resolvedName != _controller.name)) {
        // Marked before the lookup, so a null result is remembered too and a broken file is not
        // asked for again on each call.
        _nameResolved = true;
        _resolvedName = _controller.name;
        _resolved = _controller.Empty() ? nullptr : AnimationLibrary::Controller(_controller.name);
    }
    return _resolved.get();
}

const AnimatorController* Animator::Controller() const {
    return Resolve();
}

void Animator::Restart() {
    _pose.RestoreAll();
    _playing = Resolve();
    // Resolve() above has just brought _resolved up to date, so the shared pointer taken here owns
    // the object _playing points at; in the other order it could hold the previous one.
    _playingHold = _resolved;
    _values.clear();
    if (_playing)
        for (const auto& p : _playing->Parameters())
            _values.push_back(p.type == ParameterType::Bool && p.defaultValue);
    _state = _playing ? _playing->DefaultState() : -1;
    _time = 0;
    _started = false;
    _hooksResolved = false;
}

void Animator::OnEnable() {
    if (auto* system = GetWorld().GetSystem<AnimatorSystem>()) system->Add(*this);
    // Coming back after being switched off: a fresh start, as if just created.
    if (_started && !_keepStateOnDisable) Restart();
}

// --- parameters ------------------------------------------------------------------------------------

bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* c = Resolve();
    return c && c->FindParameter(name) >= 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (!IsActiveAndEnabled()) return;
    // Restarting first matters: with a new controller the next Advance() would otherwise call
    // Restart(), which clears _values and loses the trigger just set. This also lets a trigger be
    // set before the first frame.
    if (Resolve() != _playing) Restart();
    if (!_playing) return;
    const int p = _playing->FindParameter(name);
    if (p >= 0 && _playing->Parameters()[p].type == ParameterType::Trigger) _values[p] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (!_playing) return;
    const int p = _playing->FindParameter(name);
    if (p >= 0 && _playing->Parameters()[p].type == ParameterType::Trigger) _values[p] = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!IsActiveAndEnabled()) return;
    if (Resolve() != _playing) Restart();
    if (!_playing) return;
    const int p = _playing->FindParameter(name);
    if (p >= 0 && _playing->Parameters()[p].type == ParameterType::Bool) _values[p] = value;
}

bool Animator::GetBool(const std::string& name) const {
    // Before anything plays, _values is empty, so the answer comes from the wanted controller's
    // declared default.
    const AnimatorController* c = _playing ? _playing : Resolve();
    if (!c) return false;
    const int p = c->FindParameter(name);
    if (p < 0) return false;
    if (c == _playing) return _values[p];
    return c->Parameters()[p].type == ParameterType::Bool && c->Parameters()[p].defaultValue;
}

// --- state -----------------------------------------------------------------------------------------

const std::string& Animator::CurrentStateName() const {
    if (_playing && _state >= 0) return _playing->States()[_state].name;
    const AnimatorController* c = Resolve();
    return c ? c->States()[c->DefaultState()].name : kNoState;
}

float Animator::CurrentStateLength() const {
    if (_playing && _state >= 0) return _playing->States()[_state].Length();
    const AnimatorController* c = Resolve();
    return c ? c->States()[c->DefaultState()].Length() : 0.0f;
}

float Animator::CurrentStateTime() const {
    if (!_playing || _state < 0 || !_started) return 0;
    // _time counts clip seconds, so it is divided by the speed to give game seconds: at speed 2,
    // 15 steps of 1/30 s bring _time to about 1.0 and this returns about 0.5.
    return static_cast<float>(_time / _playing->States()[_state].speed);
}

// --- hooks -----------------------------------------------------------------------------------------

void Animator::AddHookEntry(const std::string& state, Component& component, bool fromData) {
    auto* hook = dynamic_cast<AnimatorStateHook*>(&component);
    if (!hook) {
        std::fprintf(stderr, "animation: %s: a hook on state \"%s\" is not an AnimatorStateHook\n",
                     GetGameObject().Name().c_str(), state.c_str());
        return;
    }
    // The same component on the same state is listed once, so data naming one that code already
    // attached does not call it twice. An entry whose component is gone does not count, since its
    // raw pointer is no longer valid.
    for (const auto& h : _hooks)
        if (h.stateName == state && h.hook == hook && h.component) return;
    Hook h;
    h.stateName = state;
    h.state = _playing ? _playing->FindState(state) : -1;
    h.component = Ref<Component>(component);
    h.hook = hook;
    h.fromData = fromData;
    _hooks.push_back(std::move(h));
}

void Animator::AddStateHook(std::string state, Component& hook) {
    AddHookEntry(state, hook, false);
}

void Animator::AddStateHook(std::string state, std::shared_ptr<AnimatorStateHook> hook) {
    if (!hook) return;
    Hook h;
    h.stateName = std::move(state);
    h.state = _playing ? _playing->FindState(h.stateName) : -1;
    h.hook = hook.get();
    h.owned = std::move(hook);
    _hooks.push_back(std::move(h));
}

// Ties the hooks to the playing controller, which must be set. Entries made from data are dropped
// and built again from their names; living ones added in code stay and only get a new index, -1
// when this controller lacks their state.
void Animator::ResolveHooks() {
    _hooksResolved = true;
    std::erase_if(_hooks, [](const Hook& h) { return h.fromData || (!h.owned && !h.component); });
    for (auto& h : _hooks)
        h.state = _playing->FindState(h.stateName);

    // Hook types named by the scene data and the controller: the object's own component of that type, or a
    // new one when it has none.
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const auto& b : _stateHooks) {
        if (_playing->FindState(b._state) < 0)
            std::fprintf(stderr, "animation: %s: Animator: _stateHooks: the controller has no state \"%s\"\n",
                         GetGameObject().Name().c_str(), b._state.c_str());
        else
            wanted.emplace_back(b._state, b._hook);
    }
    for (const auto& s : _playing->States())
        for (const auto& type : s.hooks)
            wanted.emplace_back(s.name, type);
    if (wanted.empty()) return;

    const ComponentRegistry* registry = ComponentRegistry::Current();
    for (const auto& [state, type] : wanted) {
        Component* c = registry ? registry->FindOn(GetGameObject(), type) : nullptr;
        if (!c && registry) {
            auto made = registry->Create(type);
            // Tested before it is added, so a created component that is not a hook does not end up
            // on the object.
            if (made && dynamic_cast<AnimatorStateHook*>(made.get()))
                c = &GetGameObject().AddComponent(std::move(made));
        }
        if (!c) {
            std::fprintf(stderr,
                         "animation: %s: state \"%s\": \"%s\" is not a state hook type (unregistered, or not "
                         "an AnimatorStateHook)\n",
                         GetGameObject().Name().c_str(), state.c_str(), type.c_str());
            continue;
        }
        AddHookEntry(state, *c, true);
    }
}

void Animator::CallHooks(int state, bool enter) {
    // Copied first: a hook may add hooks, or switch this animator off.
    std::vector<Hook> due;
    for (const auto& h : _hooks)
        if (h.state == state && (h.owned || h.component)) due.push_back(h);
    const float length = _playing->States()[state].Length();
    for (auto& h : due) {
        // An earlier hook in this loop may have destroyed this component; owned hooks are kept
        // alive by the copy.
        if (!h.owned && !h.component) continue;
        if (enter)
            h.hook->OnStateEnter(*this, length);
        else
            h.hook->OnStateExit(*this);
    }
}

// --- stepping --------------------------------------------------------------------------------------

int Animator::FindTransition() const {
    const auto& transitions = _playing->Transitions();
    const AnimatorState& current = _playing->States()[_state];
    // A hair of slack: the clock adds thirtieths of a second, which do not sum exactly to a clip's end.
    const double clipEnd = (current.clip ? current.clip->Length() : 0.0) - 1e-6;
    auto holds = [&](const AnimatorTransition& t) {
        // The parameter lookups cannot give -1 here: ReadTransition() accepts only names of
        // declared parameters.
        if (!t.trigger.empty() && !_values[_playing->FindParameter(t.trigger)]) return false;
        if (!t.boolName.empty() && _values[_playing->FindParameter(t.boolName)] != t.boolValue) return false;
        if (t.atEnd && _time < clipEnd) return false;
        return true;
    };
    // Transitions from any state come first, so that "Disappear" wins over whatever the state would do.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            const bool fromHere = pass == 0 ? t.from == AnimatorTransition::kAnyState : t.from == _state;
            if (fromHere && holds(t)) return static_cast<int>(i);
        }
    return -1;
}

void Animator::EnterState(int state) {
    _state = state;
    _time = 0;
    const AnimatorState& s = _playing->States()[state];
    // The first pose is written before the hooks are told, and nothing follows them because a hook
    // may have changed the controller or the state.
    _pose.Apply(GetGameObject(), s.clip.get(), 0);
    CallHooks(state, true);
}

void Animator::Advance(float seconds) {
    if (!IsActiveAndEnabled()) return;
    if (Resolve() != _playing) Restart();
    if (!_playing) return;
    if (!_hooksResolved) ResolveHooks();
    // A hook may swap the controller: the one being stepped stays alive until the step is over.
    const std::shared_ptr<const AnimatorController> keep = _playingHold;
    const AnimatorController* playing = _playing;
    // `keep` also stops a new controller from reusing the old one's address, so comparing pointers
    // is enough to notice a restart on another controller.
    auto stillHere = [&] { return IsActiveAndEnabled() && _playing == playing && !IsDestroyPending(); };

    if (!_started) {
        _started = true;
        EnterState(_state);
        if (!stillHere()) return;
    } else {
        const AnimatorState& s = _playing->States()[_state];
        // At speed 2 a step of 1/30 s adds 1/15 of a clip second. The sum is not wrapped, so atEnd
        // compares the whole time spent in the state.
        _time += seconds * s.speed;
        _pose.Apply(GetGameObject(), s.clip.get(), s.clip ? s.clip->LocalTime(static_cast<float>(_time)) : 0);
    }

    const int t = FindTransition();
    if (t < 0) return;
    const AnimatorTransition& transition = _playing->Transitions()[t];
    // Used up before the hooks run, so a hook that sets the same trigger again has it latched for
    // a later step. Other triggers stay latched.
    if (!transition.trigger.empty()) _values[_playing->FindParameter(transition.trigger)] = false;
    CallHooks(_state, false);
    if (!stillHere()) return;
    // The new state's own transitions wait for the next step. A transition back into the same
    // state gives an exit and then an entry, with _time back at 0.
    EnterState(transition.to);
}

}  // namespace Engine
