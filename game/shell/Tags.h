#pragma once
// The tag names by which code finds a scene's key objects. Every one is in the engine's tag list.
#include <string_view>

namespace Quillfin::Utils {

/// Shared tag names; scenes tag their objects with exactly these strings.
struct Tags {
    /// Clears an object's tag.
    static constexpr std::string_view Untagged = "Untagged";
    /// Prefix of the numbered tags that pair cards ("Tag1", "Tag2", ...).
    static constexpr std::string_view TagPrefix = "Tag";
    /// The scene's game controller, or the loading-screen controller.
    static constexpr std::string_view GameController = "GameController";
    /// The scene's UIHandler.
    static constexpr std::string_view UIHandler = "UIHandler";
    /// What the child moves or what receives things (followed, met by hurdles, the trash can).
    static constexpr std::string_view Player = "Player";
    /// What a feeding animal eats.
    static constexpr std::string_view Enemy = "Enemy";
    /// Start marker.
    static constexpr std::string_view StartPosition = "StartPosition";
    /// Selection marker.
    static constexpr std::string_view Selection = "Selection";
    /// The scene's particle effect.
    static constexpr std::string_view Particles = "Particles";
    /// The scene's hint component.
    static constexpr std::string_view Help = "Help";
    /// A fixed target found by tag (the tree to decorate, a finish line).
    static constexpr std::string_view Goal = "Goal";
    /// The scene's settings button.
    static constexpr std::string_view Settings = "Settings";
    /// The scene's frame.
    static constexpr std::string_view Frame = "Frame";
};

}  // namespace Quillfin::Utils
