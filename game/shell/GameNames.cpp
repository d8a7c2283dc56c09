/*
 * Turns a game id into what the menus show for it: a name bound to the string table and a tile
 * sprite. A constant table pairs each id with a picture family; the sprite lookups and the id list
 * read it, while ShowName passes its id on unchecked. Sprite prefers the game's own tile and falls
 * back on FamilySprite, which in turn falls back on the shapes tile, so even an unknown id gets a
 * sprite path.
 */
#include "game/shell/GameNames.h"

#include <filesystem>

#include "engine/core/AssetPaths.h"
#include "engine/ui/UIText.h"

namespace Quillfin::Utils {

namespace {

// Both views point at string literals, which last for the whole run, so Ids can hand them out
// without copying the text.
struct GameFamily {
    std::string_view id;
    std::string_view family;  // a tile under tiles/families/
};

// One row per catalogue game, in catalogue order. The menu scenes are generated from this table too
// (game/shell/tools/make_scenes.py reads it); the names are in the string files' "Games" table.
constexpr GameFamily kGames[] = {
    {"TheRightColor", "shapes"},
    {"TheRightSize", "shapes"},
    {"TheRightShape", "shapes"},
    {"DrawShapes1", "drawpoints"},
    {"DrawShapes2", "drawpoints"},
    {"DrawShapes3", "drawpoints"},
    {"DrawShapes4", "drawpoints"},
    {"FillTheHolesShrimp", "puzzles"},
    {"FillTheHolesAtlantid", "puzzles"},
    {"FillTheHolesWreck", "puzzles"},
    {"FillTheHolesBoat", "puzzles"},
    {"PickUpTheSeaShells", "numbers"},
    {"TheRightCard", "cards"},
    {"MemorizeTheRightCard", "cards"},
    {"FollowTheCard", "cards"},
    {"FindCouples6", "cards"},
    {"FindCouples12", "cards"},
    {"Memory6", "cards"},
    {"Memory12", "cards"},
    {"ColoringGlimmo", "coloring"},
    {"ColoringSun", "coloring"},
    {"ColoringSea", "coloring"},
    {"ColoringBoat", "coloring"},
    {"ColoringTurtles", "coloring"},
    {"ColoringNarwhals", "coloring"},
    {"ColoringPuffaldo", "coloring"},
    {"ColoringMermaid", "coloring"},
    {"ColorFishes", "coloring"},
    {"ColorSeahorses", "coloring"},
    {"ColorGlimmo", "coloring"},
    {"Color123", "coloring"},
    {"ColorABC", "coloring"},
    {"ColorIJK", "coloring"},
    {"ColorRST", "coloring"},
    {"CompleteImageSea", "completeimage"},
    {"CompleteImageSun", "completeimage"},
    {"CompleteImageAtlantid", "completeimage"},
    {"CompleteImageBoat", "completeimage"},
    {"CompleteImageShrimp", "completeimage"},
    {"PuzzleSun", "puzzles"},
    {"PuzzleTurtles", "puzzles"},
    {"PuzzleSea", "puzzles"},
    {"PuzzleAtlantid", "puzzles"},
    {"PuzzleBoat", "puzzles"},
    {"PuzzlePuffaldo", "puzzles"},
    {"PuzzleWreck", "puzzles"},
    {"PuzzleSeahorses", "puzzles"},
    {"MakeSelka", "puzzles"},
    {"MakeLunea", "puzzles"},
    {"MakeQuivelle", "puzzles"},
    {"MakeVantuko", "puzzles"},
    {"MakeATurtle", "puzzles"},
    {"MakeABoat", "puzzles"},
    {"ExplodeBubbles", "bubbles"},
    {"HideNSeekAtlantid", "search"},
    {"HideNSeekSun", "search"},
    {"FeedTheCrab", "feedanimals"},
    {"FeedTheFish", "feedanimals"},
    {"ThrowOutTheTrash", "green"},
    {"CleanTheOil", "green"},
    {"CountWithCards", "numbers"},
    {"PlaceTheNumbers", "numbers"},
    {"CountTo9", "numbers"},
    {"NumberSeries", "numbers"},
    {"Draw01234", "drawpoints"},
    {"Draw56789", "drawpoints"},
    {"AlphabetWithCardsAI", "cards"},
    {"AlphabetWithCardsJR", "cards"},
    {"AlphabetWithCardsSZ", "cards"},
    {"LetterSeries", "cards"},
    {"DrawABCDE", "drawpoints"},
    {"DrawFGHIJ", "drawpoints"},
    {"DrawKLMNO", "drawpoints"},
    {"DrawPQRST", "drawpoints"},
    {"DrawUVWXYZ", "drawpoints"},
    {"PlayPianoFree", "piano"},
    {"PlayPianoMelody1", "piano"},
    {"PlayPianoMelody2", "piano"},
    {"PlayPianoMelody3", "piano"},
    {"PlayPianoMelody4", "piano"},
    {"PlayPianoMelody5", "piano"},
    {"PlayPianoMelody6", "piano"},
    {"PlayPianoMelody7", "piano"},
    {"DecorateTheTree", "decorate"},
    {"DrawAPumpkin", "drawpoints"},
    {"100Metres", "sports"},
    {"RelayRace", "sports"},
    {"HurdleRace", "sports"},
    {"EasterEggsHunt", "search"},
    {"MakeASnowman", "puzzles"},
};

// A linear search for an exact, case-sensitive match. The result points into the constant table;
// null means that the id has no row, as with the bare "PlayPianoMelody", whose rows all carry a
// number.
const GameFamily* FindGame(std::string_view id) {
    for (const GameFamily& g : kGames)
        if (g.id == id) return &g;
    return nullptr;
}

}  // namespace

void GameNames::ShowName(Engine::UIText& text, std::string_view gameId) {
    // The id stays on show while the strings are not loaded or lack the game.
    text.SetText(std::string(gameId));
    // The binding comes second, so that a name it finds replaces the id and not the other way
    // round.
    text.SetBinding(std::string(Table), std::string(gameId));
}

// "FindCouples6" has the family "cards" and gives "tiles/families/cards"; an id without a row
// gives "tiles/families/shapes".
std::string GameNames::FamilySprite(std::string_view gameId) {
    const GameFamily* game = FindGame(gameId);
    return "tiles/families/" + std::string(game ? game->family : "shapes");
}

// For "TheRightCard" the file looked for is sprites/tiles/games/TheRightCard.svg in the assets
// directory. If it is there, the result is "tiles/games/TheRightCard", without the sprites folder
// or the extension; if not, it is "tiles/families/cards". The disk is asked again at each call for
// a known id.
std::string GameNames::Sprite(std::string_view gameId) {
    // The menus' generator makes the same choice (game/shell/tools/make_scenes.py).
    const std::string own = "tiles/games/" + std::string(gameId);
    // With an error code to fill, exists() returns false on a failed check instead of throwing, so
    // an unreadable folder just leads to the family tile.
    std::error_code error;
    // The table is asked first, so an id without a row never becomes part of a path on disk.
    const bool exists =
        FindGame(gameId) &&
        std::filesystem::exists(Engine::AssetPaths::AssetsDir() / "sprites" / (own + ".svg"), error);
    return exists ? own : FamilySprite(gameId);
}

std::vector<std::string_view> GameNames::Ids() {
    std::vector<std::string_view> ids;
    for (const GameFamily& g : kGames)
        ids.push_back(g.id);
    return ids;
}

}  // namespace Quillfin::Utils
