#pragma once
// What one finger holds in a touch player.
#include "engine/core/Ref.h"

namespace Quillfin::Games::Commons::Gameplay {

/// One per finger: free, or holding one object of type T (a component) until the finger's touch ends.
template <class T>
class TouchHandler {
public:
    /// The finger takes `obj`.
    void Interact(T* obj) {
        _object = obj;
        _touching = true;
    }
    /// The finger lets go.
    void Release() {
        _touching = false;
        _object = nullptr;
    }
    /// The finger holds an object (which may have been destroyed since).
    bool IsInteracting() const { return _touching; }
    /// The object held; null when free or when the object is gone.
    T* GetObject() const { return _object.Get(); }

private:
    bool _touching = false;
    Engine::Ref<T> _object;
};

}  // namespace Quillfin::Games::Commons::Gameplay
