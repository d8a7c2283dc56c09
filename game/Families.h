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
    /// Adds the family's checks of its data files to --check-assets, or null for none.
    void (*addAssetChecks)();
};

/// Every family of this build, with the shared parts under commons/, in the order of their folders' paths.
const std::vector<GameFamily>& GameFamilies();

}  // namespace Quillfin
