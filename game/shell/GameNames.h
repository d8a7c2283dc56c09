#pragma once
// What a child sees of each game before its own screen exists: its name and its family's picture.
#include <string>
#include <string_view>

namespace Quillfin::Utils {

/// Static lookups by game id (the ninety of the catalogue).
class GameNames {
public:
    /// The game's short title ("Memory 12"); the id itself for an unknown id.
    static std::string DisplayName(std::string_view gameId);
    /// The family tile sprite ("tiles/families/cards"); the shapes tile for an unknown id.
    static std::string FamilySprite(std::string_view gameId);
};

}  // namespace Quillfin::Utils
