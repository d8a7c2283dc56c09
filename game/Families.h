#pragma once
// The game families, as their folders declare them (the list is written by the build, see Families.cmake).
#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin {

struct GameFamily {
    const char* name;
    /// Registers the family's component types for the scene files.
    void (*registerComponents)(Engine::ComponentRegistry&);
    /// The folder of the scene files the family keeps beside its code, or empty (they are in assets/scenes).
    const char* scenesDir;
};

/// Every family of this build, in the order of their folders' names.
const std::vector<GameFamily>& GameFamilies();

}  // namespace Quillfin
