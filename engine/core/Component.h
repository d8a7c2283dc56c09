#pragma once
// Base of every behaviour attached to a GameObject, with the lifecycle hooks the World calls.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class FieldVisitor;

// Event payloads, defined by the modules that raise them (physics, input).
struct Collision2D;
struct PointerEventData;

/// Lifecycle, in order: Awake (created on an active object, or on its first activation; during a scene load
/// all Awakes of the scene run before any Start), OnEnable, Start (once, before the first Update), Update
/// every frame, then resumed sequences, then LateUpdate; OnDisable on deactivation; OnDestroy last.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const;

    /// Runs a sequence owned by this component, up to its first wait. Deactivating the object or destroying
    /// the component stops it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    // Events delivered by the engine's modules; each default does nothing.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(const Collision2D&) {}
    virtual void OnTriggerStay2D(const Collision2D&) {}
    virtual void OnTriggerExit2D(const Collision2D&) {}
    /// A pointer began over this object's collider (the object nearest the viewer).
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// The application is about to quit (window closed, Quit, a signal).
    virtual void OnApplicationQuit() {}

    /// Lists the serialised fields (see engine/scene/Fields.h); the default has none.
    virtual void VisitFields(FieldVisitor&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _startQueued = false;
    bool _loadQueued = false;
    bool _destroyPending = false;
    size_t _slot = 0;  // index in the world's component list
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
}  // namespace Engine
