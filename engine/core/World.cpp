/*
 * Owns the game objects and drives their components through creation, frames, destruction and
 * scene changes. Tick fixes the order: systems, pending Starts, Update, routines, LateUpdate, then
 * queued destructions and a requested scene. Destroy only marks and queues; ProcessDestroys runs
 * the hooks and frees the memory, leaving null slots in the object and component lists that
 * Compact closes afterwards. Flags on a component keep its hooks paired and single: Awake and
 * Start run once, OnDisable only after OnEnable.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
World* g_current = nullptr;
}

World::World() {
    // The first world becomes current by itself; a later one takes over through MakeCurrent, which
    // Tick calls.
    if (!g_current) g_current = this;
}

World::~World() {
    _routines.StopAll();
    // Tear down in reverse creation order, children with their roots.
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it)
        if (*it && !(*it)->GetTransform().Parent()) DestroyNow(**it);
    _objects.clear();
    _systems.clear();
    // Dropped last, so hooks run by the teardown can still reach this world through Current.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() {
    return g_current;
}

void World::MakeCurrent() {
    g_current = this;
}

// --- objects -------------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    // The slot is the object's index in _objects, so DestroyNow clears the entry without a search;
    // Compact renumbers it.
    ref._slot = _objects.size();
    _objects.push_back(std::move(object));
    if (parent) ref.GetTransform().SetParent(&parent->GetTransform(), false);
    return ref;
}

void World::OnComponentAttached(Component& c) {
    c._slot = _components.size();
    _components.push_back(&c);
    ActivateComponent(c);
}

void World::ActivateComponent(Component& c) {
    GameObject& o = *c._gameObject;
    if (!o.ActiveInHierarchy() || c._destroyPending) return;
    if (_loadingDepth > 0) {
        // During a scene load every creation hook waits until the whole scene exists.
        if (!c._loadQueued) {
            c._loadQueued = true;
            _loadQueue.emplace_back(&c);
        }
        return;
    }
    if (!c._awoken) {
        // Set before the call, so an activation triggered from within Awake does not run it again.
        c._awoken = true;
        c.Awake();
    }
    // Awake may have disabled, deactivated or destroyed the component, so the conditions are
    // checked again.
    if (c._enabled && !c._enabledCalled && o.ActiveInHierarchy() && !c._destroyPending) {
        c._enabledCalled = true;
        c.OnEnable();
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.emplace_back(&c);
        }
    }
}

void World::DeactivateComponent(Component& c) {
    // Without a preceding OnEnable there is no OnDisable. Clearing the flag before the hook stops
    // a nested call from sending it twice.
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    c.OnDisable();
}

void World::SetActiveInternal(GameObject& o, bool active) {
    if (o._activeSelf == active) return;
    const bool before = o.ActiveInHierarchy();
    o._activeSelf = active;
    const bool after = o.ActiveInHierarchy();
    // Switching on an object under an inactive parent changes its own flag but not its effective
    // state, so no hook runs.
    if (before != after) VisitActivation(o, after);
}

void World::VisitActivation(GameObject& o, bool nowActive) {
    // Children first collected: hooks may reparent or destroy.
    std::vector<Ref<GameObject>> children;
    // A child that is itself switched off stays inactive either way, so its subtree is left out.
    for (Transform* t : o.GetTransform().Children())
        if (t->Owner()._activeSelf) children.emplace_back(&t->Owner());
    std::vector<Ref<Component>> comps;
    for (auto& c : o._components)
        comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c) continue;
        if (nowActive) {
            ActivateComponent(*c);
        } else {
            _routines.StopOwnedBy(c);
            DeactivateComponent(*c);
        }
    }
    for (auto& child : children)
        if (GameObject* g = child.Get()) VisitActivation(*g, nowActive);
}

// The whole subtree is marked at once, so the searches by tag and name skip it from now on, though
// it is freed later.
void World::MarkDestroy(GameObject& o) {
    o._destroyPending = true;
    for (Transform* t : o.GetTransform().Children())
        MarkDestroy(t->Owner());
}

void World::Destroy(GameObject& object, double delay) {
    if (delay > 0) {
        // A delayed request leaves the object unmarked until ProcessDestroys finds it due.
        _delayed.push_back({Ref<GameObject>(&object), {}, GameTime() + delay});
        return;
    }
    if (object._destroyPending) return;
    MarkDestroy(object);
    _destroyObjects.emplace_back(&object);
}

void World::Destroy(Component& component, double delay) {
    if (delay > 0) {
        _delayed.push_back({{}, Ref<Component>(&component), GameTime() + delay});
        return;
    }
    if (component._destroyPending) return;
    component._destroyPending = true;
    _destroyComponents.emplace_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Only a root can persist; a child is lifted to the top first.
    object.GetTransform().SetParent(nullptr, true);
    object._persistent = true;
}

void World::DestroyComponentNow(Component& c) {
    _routines.StopOwnedBy(&c);
    DeactivateComponent(c);
    // A component that was never woken, for instance because its object was never active, gets no
    // OnDestroy.
    if (c._awoken) c.OnDestroy();
    _routines.StopOwnedBy(&c);  // OnDestroy may have started one
    GameObject& o = *c._gameObject;
    // The slot is emptied, not erased, so the slot numbers of the other components stay right
    // until Compact renumbers them.
    if (c._slot < _components.size() && _components[c._slot] == &c) _components[c._slot] = nullptr;
    auto it =
        std::find_if(o._components.begin(), o._components.end(), [&](auto& p) { return p.get() == &c; });
    if (it != o._components.end()) o._components.erase(it);  // deletes it; Refs read none from here on
    _needsCompaction = true;
}

void World::DestroyNow(GameObject& o) {
    o._destroyPending = true;
    // Children go first, so that a parent's OnDestroy sees no half-torn child.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : o.GetTransform().Children())
        children.emplace_back(&t->Owner());
    for (auto& child : children)
        if (GameObject* g = child.Get()) DestroyNow(*g);
    // Disabling has a pass of its own, so no OnDestroy runs while another component of the object
    // still waits for its OnDisable.
    for (auto& c : o._components) {
        _routines.StopOwnedBy(c.get());
        DeactivateComponent(*c);
    }
    for (auto& c : o._components) {
        c->_destroyPending = true;
        if (c->_awoken) c->OnDestroy();
        _routines.StopOwnedBy(c.get());
    }
    for (auto& c : o._components)
        if (c->_slot < _components.size() && _components[c->_slot] == c.get())
            _components[c->_slot] = nullptr;
    o.GetTransform().DetachFromParent();
    // The children vector may still list objects a hook re-attached; cut them loose.
    for (Transform* t : std::vector<Transform*>(o.GetTransform().Children()))
        t->SetParent(nullptr, true);
    // Deletes the object, so o must not be used below this line.
    if (o._slot < _objects.size() && _objects[o._slot].get() == &o) _objects[o._slot].reset();
    _needsCompaction = true;
}

void World::ProcessDestroys() {
    // Delayed destructions that are due join this frame's.
    for (size_t i = 0; i < _delayed.size();) {
        if (GameTime() + 1e-9 >= _delayed[i].due) {
            if (GameObject* g = _delayed[i].object.Get()) Destroy(*g);
            if (Component* c = _delayed[i].component.Get()) Destroy(*c);
            _delayed.erase(_delayed.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Hooks may destroy more; loop until nothing is left.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // The queue is moved out first, so a hook that calls Destroy adds to a fresh list for the
        // next round instead of the one being walked.
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects)
            if (GameObject* g = ref.Get()) DestroyNow(*g);
    }
}

void World::Compact() {
    if (!_needsCompaction) return;
    _needsCompaction = false;
    // A list [A, null, C] becomes [A, C]: C moves from slot 2 to slot 1 and the order is kept.
    // Indexes taken before this call no longer hold.
    size_t n = 0;
    for (auto& o : _objects) {
        if (!o) continue;
        o->_slot = n;
        _objects[n++] = std::move(o);
    }
    _objects.resize(n);
    n = 0;
    for (Component* c : _components) {
        if (!c) continue;
        c->_slot = n;
        _components[n++] = c;
    }
    _components.resize(n);
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(_objects.size());
    for (auto& o : _objects)
        if (o && !o->_destroyPending) out.push_back(o.get());
    return out;
}

GameObject* World::FindById(std::uint64_t id) const {
    // Unlike the searches by tag or name, this also returns inactive objects and ones waiting for
    // destruction.
    for (auto& o : _objects)
        if (o && o->Id() == id) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : _objects)
        if (o && !o->_destroyPending && o->_tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (o && !o->_destroyPending && o->_tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (auto& o : _objects)
        if (o && !o->_destroyPending && o->_name == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

// --- scenes --------------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    _scenes[std::move(name)] = std::move(builder);
}

void World::AddSceneProvider(SceneProvider provider) {
    _providers.push_back(std::move(provider));
}

void World::LoadScene(std::string name) {
    // Only noted here; Tick loads it after the frame's destructions. A second call in the same
    // frame replaces the first.
    _pendingScene = std::move(name);
}

bool World::LoadSceneNow(const std::string& name) {
    auto builder = _scenes.find(name);
    const bool known = builder != _scenes.end();
    // Without providers an unknown name is refused before anything is torn down. With them, the
    // name is tried only after the old scene is gone.
    if (!known && _providers.empty()) {
        std::fprintf(stderr, "scene \"%s\" does not exist\n", name.c_str());
        return false;
    }
    for (auto& s : _systems)
        s->SceneUnloading(*this);
    for (auto& ref : _loadQueue)
        if (Component* c = ref.Get()) c->_loadQueued = false;
    _loadQueue.clear();
    // Everything that does not persist goes, with OnDisable and OnDestroy.
    ProcessDestroys();
    for (auto& o : _objects)
        if (o && !o->GetTransform().Parent() && !o->_persistent)
            MarkDestroy(*o), _destroyObjects.emplace_back(o.get());
    ProcessDestroys();
    Compact();

    const std::string previous = _activeScene;
    _activeScene = name;
    // While this is above zero, ActivateComponent queues components instead of calling their
    // hooks. It must be back down before the queue is worked off below, or they would just be
    // queued again.
    ++_loadingDepth;
    bool built = false;
    if (known) {
        builder->second(*this);
        built = true;
    } else {
        for (auto& p : _providers)
            if ((built = p(*this, name))) break;
    }
    --_loadingDepth;
    if (!built) {
        std::fprintf(stderr, "scene \"%s\" does not exist\n", name.c_str());
        _activeScene = previous;
    }
    // Creation hooks of the whole scene, in creation order, before any of its Starts.
    auto queue = std::move(_loadQueue);
    _loadQueue.clear();
    for (auto& ref : queue)
        if (Component* c = ref.Get()) {
            c->_loadQueued = false;
            ActivateComponent(*c);
        }
    // The systems hear SceneLoaded even when no provider built the scene, matching their
    // SceneUnloading; the sceneLoaded callbacks run only for a built one.
    for (auto& s : _systems)
        s->SceneLoaded(*this);
    if (built)
        for (auto& cb : sceneLoaded)
            cb(_activeScene);
    return built;
}

// --- frame ---------------------------------------------------------------------------------------

void World::RunStarts() {
    // Starts may create components whose own Start runs in this same pass.
    while (!_startQueue.empty()) {
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped here because it is disabled is
            // queued again by its next OnEnable.
            c->_startQueued = false;
            if (c->_started || !c->IsActiveAndEnabled() || c->_gameObject->_destroyPending) continue;
            c->_started = true;
            c->Start();
        }
    }
}

void World::Tick() {
    MakeCurrent();
    // Advances before anything runs, so waits begun in the previous frame can come due in this
    // one.
    ++_frame;
    for (auto& s : _systems)
        s->BeginFrame(*this);
    for (auto& s : _systems)
        s->StepPhysics(*this);
    RunStarts();
    // Components added during the pass are not updated before their Start, next frame.
    const size_t count = _components.size();
    // Goes by index, since an Update may create components and make the vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_enabledCalled && !c->_destroyPending) c->Update();
    }
    _routines.ResumeDue();
    for (auto& s : _systems)
        s->AfterRoutines(*this);
    // The count is taken afresh, but a component created during Update has not had its Start, so
    // the _started check keeps it out of LateUpdate too.
    const size_t lateCount = _components.size();
    for (size_t i = 0; i < lateCount; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_enabledCalled && !c->_destroyPending) c->LateUpdate();
    }
    for (auto& s : _systems)
        s->EndFrame(*this);
    ProcessDestroys();
    if (!_pendingScene.empty()) {
        // Taken out before loading, so a LoadScene called by a hook of the new scene stays pending
        // for the next frame.
        std::string next = std::move(_pendingScene);
        _pendingScene.clear();
        LoadSceneNow(next);
    }
    Compact();
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Tick();
}

void World::NotifyQuit() {
    // Walks a copy, so a component created by a quit hook cannot disturb the loop.
    for (Component* c : std::vector<Component*>(_components))
        if (c) c->OnApplicationQuit();
}

}  // namespace Engine
