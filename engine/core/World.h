#pragma once
// The running game: every object, the active scene, the clock, the sequences and the modules' systems.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"

namespace Engine {

/// Owns the objects of the active scene and the persistent ones. One World per running game (tests make
/// their own). Code reaches the running one through World::Current().
class World {
public:
    /// The game runs at this rate; headless runs step exactly one frame duration per frame.
    static constexpr int kFrameRate = 30;
    static constexpr double kFrameDuration = 1.0 / kFrameRate;

    /// Builds a scene's objects in code. Scene files plug in with AddSceneProvider.
    using SceneBuilder = std::function<void(World&)>;
    /// Tries to build the named scene; returns false when it does not know the name.
    using SceneProvider = std::function<bool(World&, const std::string& name)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world most recently made current (a new World becomes current when none is).
    static World* Current();
    void MakeCurrent();

    // --- objects ---------------------------------------------------------------------------------
    GameObject& CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
    /// Marks the object and its children for destruction at the end of this frame, or after `delay` seconds.
    void Destroy(GameObject& object, double delay = 0);
    void Destroy(Component& component, double delay = 0);
    /// Keeps a root object (and its children) across scene switches.
    void DontDestroyOnLoad(GameObject& object);

    /// Objects in creation order, destroyed ones excluded.
    std::vector<GameObject*> Objects() const;
    GameObject* FindById(std::uint64_t id) const;
    /// First active object carrying the tag, in creation order.
    GameObject* FindWithTag(std::string_view tag) const;
    /// Every active object carrying the tag, in creation order.
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    /// First active object with that name.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : _objects)
            if (o && !o->_destroyPending && (includeInactive || o->ActiveInHierarchy()))
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : _objects)
            if (o && !o->_destroyPending && (includeInactive || o->ActiveInHierarchy()))
                for (auto* c : o->GetComponents<T>())
                    out.push_back(c);
        return out;
    }

    // --- scenes ----------------------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    void AddSceneProvider(SceneProvider provider);
    /// Switches scene at the end of this frame; the caller's code runs on.
    void LoadScene(std::string name);
    /// Switches now (start-up and tests). An unknown name prints an error and changes nothing.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return _activeScene; }
    bool IsLoadingScene() const { return _loadingDepth > 0; }
    /// The scene switch asked for and not yet done, or empty.
    const std::string& PendingScene() const { return _pendingScene; }

    // --- clock -----------------------------------------------------------------------------------
    /// Frames run so far; 1 during the first frame.
    std::int64_t FrameCount() const { return _frame; }
    /// Game seconds: FrameCount() / 30.
    double GameTime() const { return static_cast<double>(_frame) * kFrameDuration; }
    double DeltaTime() const { return kFrameDuration; }

    /// Runs one frame (see System for the order).
    void Tick();
    void RunFrames(int frames);
    /// Calls OnApplicationQuit on every component.
    void NotifyQuit();

    // --- sequences and systems -------------------------------------------------------------------
    RoutineScheduler& Routines() { return _routines; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// Called after every scene switch, with the new scene's name.
    std::vector<std::function<void(const std::string&)>> sceneLoaded;

private:
    friend class GameObject;
    friend class Component;

    void OnComponentAttached(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void SetActiveInternal(GameObject& o, bool active);
    void VisitActivation(GameObject& o, bool nowActive);
    void RunStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject& o);
    void DestroyComponentNow(Component& c);
    void Compact();
    void MarkDestroy(GameObject& o);

    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; null slots until compacted
    std::vector<Component*> _components;                // creation order; null slots until compacted
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Component>> _loadQueue;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    struct Delayed {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<Delayed> _delayed;
    bool _needsCompaction = false;

    std::map<std::string, SceneBuilder, std::less<>> _scenes;
    std::vector<SceneProvider> _providers;
    std::string _activeScene;
    std::string _pendingScene;
    int _loadingDepth = 0;

    std::int64_t _frame = 0;
    RoutineScheduler _routines{*this};
    std::vector<std::unique_ptr<System>> _systems;
};

}  // namespace Engine
