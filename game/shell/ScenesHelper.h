#pragma once
// The fixed scene names and the active scene.
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace Quillfin::Utils {

/// Static; scene names of the shell.
struct ScenesHelper {
    static constexpr std::string_view MainMenu = "MainMenu";
    static constexpr std::string_view Wardrobe = "Wardrobe";
    static constexpr std::string_view Help = "Help";

    /// The active scene's name; empty without a running world.
    static std::string GetCurrentScene() {
        const Engine::World* world = Engine::World::Current();
        return world ? world->ActiveSceneName() : std::string();
    }
};

}  // namespace Quillfin::Utils
