#pragma once
// The rule of a controller that lives for the whole run: the first copy stays across scene loads, and a
// copy brought by loading its scene again removes itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

/// Call from Awake with the class's instance slot. The first copy becomes `instance` and is kept across
/// scene loads (true); a later copy destroys its object and leaves `instance` alone (false), so the caller
/// returns at once.
template <class T>
bool KeepFirstCopy(T*& instance, T& self) {
    if (instance && instance != &self) {
        self.GetWorld().Destroy(self.GetGameObject());
        return false;
    }
    instance = &self;
    self.GetWorld().DontDestroyOnLoad(self.GetGameObject());
    return true;
}

}  // namespace Engine
