#pragma once
// What a child and a parent see of each game outside it: its name and its picture.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class UIText;
}

namespace Quillfin::Utils {

/// Static lookups by game id (the ninety of the catalogue).
class GameNames {
public:
    /// The string table of the games' names: one entry per game id, in every language.
    static constexpr std::string_view Table = "Games";

    /// Binds `text` to the game's name, so that it shows in the selected language and follows a language
    /// change; the id itself until the name is found.
    static void ShowName(Engine::UIText& text, std::string_view gameId);
    /// The family tile sprite ("tiles/families/cards"); the shapes tile for an unknown id.
    static std::string FamilySprite(std::string_view gameId);
    /// The game's own tile ("tiles/games/TheRightCard") when it has one, as its menu shows it; else the
    /// family's.
    static std::string Sprite(std::string_view gameId);
    /// Every game id of the family table, in catalogue order.
    static std::vector<std::string_view> Ids();
};

}  // namespace Quillfin::Utils
