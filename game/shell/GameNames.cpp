#include "game/shell/GameNames.h"

#include <iterator>

namespace Quillfin::Utils {

namespace {

struct GameName {
    std::string_view id;
    std::string_view name;
    std::string_view family;  // a tile under tiles/families/
};

// One row per catalogue game, in catalogue order. The menu scenes are generated from this table too
// (game/shell/tools/make_scenes.py reads it), so a name changed here changes on its tile.
constexpr GameName kGames[] = {
    {"TheRightColor", "The right colour", "shapes"},
    {"TheRightSize", "The right size", "shapes"},
    {"TheRightShape", "The right shape", "shapes"},
    {"DrawShapes1", "Draw shapes 1", "drawpoints"},
    {"DrawShapes2", "Draw shapes 2", "drawpoints"},
    {"DrawShapes3", "Draw shapes 3", "drawpoints"},
    {"DrawShapes4", "Draw shapes 4", "drawpoints"},
    {"FillTheHolesShrimp", "The shrimp", "puzzles"},
    {"FillTheHolesAtlantid", "Atlantis", "puzzles"},
    {"FillTheHolesWreck", "The wreck", "puzzles"},
    {"FillTheHolesBoat", "The boat", "puzzles"},
    {"PickUpTheSeaShells", "Pick up the shells", "numbers"},
    {"TheRightCard", "The right card", "cards"},
    {"MemorizeTheRightCard", "Remember the card", "cards"},
    {"FollowTheCard", "Follow the card", "cards"},
    {"FindCouples6", "Find pairs 6", "cards"},
    {"FindCouples12", "Find pairs 12", "cards"},
    {"Memory6", "Memory 6", "cards"},
    {"Memory12", "Memory 12", "cards"},
    {"ColoringGlimmo", "Glimmo", "coloring"},
    {"ColoringSun", "The sun", "coloring"},
    {"ColoringSea", "The sea", "coloring"},
    {"ColoringBoat", "The boat", "coloring"},
    {"ColoringTurtles", "The turtles", "coloring"},
    {"ColoringNarwhals", "The narwhals", "coloring"},
    {"ColoringPuffaldo", "Puffaldo", "coloring"},
    {"ColoringMermaid", "The mermaid", "coloring"},
    {"ColorFishes", "The fishes", "coloring"},
    {"ColorSeahorses", "The seahorses", "coloring"},
    {"ColorGlimmo", "Glimmo", "coloring"},
    {"Color123", "1 2 3", "coloring"},
    {"ColorABC", "A B C", "coloring"},
    {"ColorIJK", "I J K", "coloring"},
    {"ColorRST", "R S T", "coloring"},
    {"CompleteImageSea", "The sea", "completeimage"},
    {"CompleteImageSun", "The sun", "completeimage"},
    {"CompleteImageAtlantid", "Atlantis", "completeimage"},
    {"CompleteImageBoat", "The boat", "completeimage"},
    {"CompleteImageShrimp", "The shrimp", "completeimage"},
    {"PuzzleSun", "The sun", "puzzles"},
    {"PuzzleTurtles", "The turtles", "puzzles"},
    {"PuzzleSea", "The sea", "puzzles"},
    {"PuzzleAtlantid", "Atlantis", "puzzles"},
    {"PuzzleBoat", "The boat", "puzzles"},
    {"PuzzlePuffaldo", "Puffaldo", "puzzles"},
    {"PuzzleWreck", "The wreck", "puzzles"},
    {"PuzzleSeahorses", "The seahorses", "puzzles"},
    {"MakeSelka", "Make Selka", "puzzles"},
    {"MakeLunea", "Make Lunea", "puzzles"},
    {"MakeQuivelle", "Make Quivelle", "puzzles"},
    {"MakeVantuko", "Make Vantuko", "puzzles"},
    {"MakeATurtle", "Make a turtle", "puzzles"},
    {"MakeABoat", "Make a boat", "puzzles"},
    {"ExplodeBubbles", "Pop the bubbles", "bubbles"},
    {"HideNSeekAtlantid", "Hide and seek: Atlantis", "search"},
    {"HideNSeekSun", "Hide and seek: the sun", "search"},
    {"FeedTheCrab", "Feed the crab", "feedanimals"},
    {"FeedTheFish", "Feed the fish", "feedanimals"},
    {"ThrowOutTheTrash", "Throw out the trash", "green"},
    {"CleanTheOil", "Clean the oil", "green"},
    {"CountWithCards", "Count with cards", "numbers"},
    {"PlaceTheNumbers", "Place the numbers", "numbers"},
    {"CountTo9", "Count to 9", "numbers"},
    {"NumberSeries", "Number series", "numbers"},
    {"Draw01234", "Draw 0 1 2 3 4", "drawpoints"},
    {"Draw56789", "Draw 5 6 7 8 9", "drawpoints"},
    {"AlphabetWithCardsAI", "Letters A to I", "cards"},
    {"AlphabetWithCardsJR", "Letters J to R", "cards"},
    {"AlphabetWithCardsSZ", "Letters S to Z", "cards"},
    {"LetterSeries", "Letter series", "cards"},
    {"DrawABCDE", "Draw A B C D E", "drawpoints"},
    {"DrawFGHIJ", "Draw F G H I J", "drawpoints"},
    {"DrawKLMNO", "Draw K L M N O", "drawpoints"},
    {"DrawPQRST", "Draw P Q R S T", "drawpoints"},
    {"DrawUVWXYZ", "Draw U V W X Y Z", "drawpoints"},
    {"PlayPianoFree", "Free piano", "piano"},
    {"PlayPianoMelody1", "Melody 1", "piano"},
    {"PlayPianoMelody2", "Melody 2", "piano"},
    {"PlayPianoMelody3", "Melody 3", "piano"},
    {"PlayPianoMelody4", "Melody 4", "piano"},
    {"PlayPianoMelody5", "Melody 5", "piano"},
    {"PlayPianoMelody6", "Melody 6", "piano"},
    {"PlayPianoMelody7", "Melody 7", "piano"},
    {"DecorateTheTree", "Decorate the tree", "decorate"},
    {"DrawAPumpkin", "Draw a pumpkin", "drawpoints"},
    {"100Metres", "100 metres", "sports"},
    {"RelayRace", "Relay race", "sports"},
    {"HurdleRace", "Hurdle race", "sports"},
    {"EasterEggsHunt", "Egg hunt", "search"},
    {"MakeASnowman", "Make a snowman", "puzzles"},
};

const GameName* FindGame(std::string_view id) {
    for (const GameName& g : kGames)
        if (g.id == id) return &g;
    return nullptr;
}

}  // namespace

std::string GameNames::DisplayName(std::string_view gameId) {
    const GameName* game = FindGame(gameId);
    return std::string(game ? game->name : gameId);
}

std::string GameNames::FamilySprite(std::string_view gameId) {
    const GameName* game = FindGame(gameId);
    return "tiles/families/" + std::string(game ? game->family : "shapes");
}

}  // namespace Quillfin::Utils
