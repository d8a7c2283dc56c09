/*
 * Combines a component's own enabled flag with its object's activity, and passes activation and
 * sequences on to the World. _gameObject is null until the component is attached: the methods here
 * that test it accept that, while GetTransform and GetWorld need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Off an active object only the flag changes, without telling the World.
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        GetWorld().ActivateComponent(*this);
    else
        GetWorld().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy() && !_destroyPending;
}

bool Component::IsDestroyPending() const {
    return _destroyPending || (_gameObject && _gameObject->_destroyPending);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Like the engines we follow: an inactive object cannot start sequences.
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) return {};
    return GetWorld().Routines().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (_gameObject) GetWorld().Routines().StopOwnedBy(this);
}

}  // namespace Engine
