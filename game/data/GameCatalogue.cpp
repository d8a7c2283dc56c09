/*
 * Expands a static table of runs into a vector of entries, which fixes the order, and a hash index
 * from id to position, which serves the lookups. Build makes a new catalogue on each call, so
 * progress written to one never shows in another. The stored positions stay right because entries
 * are only appended. Reordering the vector through its iterators would break Find.
 */
#include "game/data/GameCatalogue.h"

#include <string_view>

#include "game/shell/GamesHelper.h"

namespace Quillfin::Data {

namespace {

// Consecutive runs of the catalogue share their two flags, so the table is written run by run.
struct Run {
    // The table fills this struct by position, so the first flag of a run is random mode and the
    // second the loading screen. Swapping these two fields would still compile and silently
    // exchange the flags.
    bool inRandomMode;
    bool needLoadingScreen;
    // The views point at string literals, which live as long as the program.
    std::vector<std::string_view> ids;
};

// Built once, on the first call. The order of runs and of ids within them is the catalogue order,
// so moving an id to another run changes its place as well as its flags.
const std::vector<Run>& Runs() {
    static const std::vector<Run> runs = {
        {true,
         false,
         {"TheRightColor", "TheRightSize", "TheRightShape", "DrawShapes1", "DrawShapes2", "DrawShapes3",
          "DrawShapes4", "FillTheHolesShrimp", "FillTheHolesAtlantid", "FillTheHolesWreck",
          "FillTheHolesBoat", "PickUpTheSeaShells", "TheRightCard", "MemorizeTheRightCard", "FollowTheCard",
          "FindCouples6", "FindCouples12", "Memory6", "Memory12"}},
        // Colouring pages: painted at leisure, so never drawn at random; heavy scenes behind the curtain.
        {false,
         true,
         {"ColoringGlimmo", "ColoringSun", "ColoringSea", "ColoringBoat", "ColoringTurtles",
          "ColoringNarwhals", "ColoringPuffaldo", "ColoringMermaid"}},
        {true,
         false,
         {"ColorFishes",
          "ColorSeahorses",
          "ColorGlimmo",
          "Color123",
          "ColorABC",
          "ColorIJK",
          "ColorRST",
          "CompleteImageSea",
          "CompleteImageSun",
          "CompleteImageAtlantid",
          "CompleteImageBoat",
          "CompleteImageShrimp",
          "PuzzleSun",
          "PuzzleTurtles",
          "PuzzleSea",
          "PuzzleAtlantid",
          "PuzzleBoat",
          "PuzzlePuffaldo",
          "PuzzleWreck",
          "PuzzleSeahorses",
          "MakeSelka",
          "MakeLunea",
          "MakeQuivelle",
          "MakeVantuko",
          "MakeATurtle",
          "MakeABoat",
          "ExplodeBubbles",
          "HideNSeekAtlantid",
          "HideNSeekSun",
          "FeedTheCrab",
          "FeedTheFish",
          "ThrowOutTheTrash",
          "CleanTheOil",
          "CountWithCards",
          "PlaceTheNumbers",
          "CountTo9",
          "NumberSeries",
          "Draw01234",
          "Draw56789",
          "AlphabetWithCardsAI",
          "AlphabetWithCardsJR",
          "AlphabetWithCardsSZ",
          "LetterSeries",
          "DrawABCDE",
          "DrawFGHIJ",
          "DrawKLMNO",
          "DrawPQRST",
          "DrawUVWXYZ"}},
        // Free play has no end to win, so random mode leaves it out.
        {false, false, {"PlayPianoFree"}},
        {true,
         false,
         {"PlayPianoMelody1", "PlayPianoMelody2", "PlayPianoMelody3", "PlayPianoMelody4", "PlayPianoMelody5",
          "PlayPianoMelody6", "PlayPianoMelody7"}},
        // Seasonal event games: large scenes, loaded behind the curtain.
        {true,
         true,
         {"DecorateTheTree", "DrawAPumpkin", "100Metres", "RelayRace", "HurdleRace", "EasterEggsHunt",
          "MakeASnowman"}},
    };
    return runs;
}

}  // namespace

GameCatalogue GameCatalogue::Build() {
    GameCatalogue catalogue;
    // The first run has 19 ids and takes positions 0 to 18, so "ColoringGlimmo", the first of the
    // second run, lands at 19.
    for (const Run& run : Runs())
        for (std::string_view id : run.ids)
            catalogue.Add(std::string(id), GameData(run.inRandomMode, run.needLoadingScreen));
    return catalogue;
}

void GameCatalogue::Add(std::string id, GameData data) {
    // The first record wins: a repeated id changes neither the flags nor the order.
    if (_index.contains(id)) return;
    // Must come before the push: the size is still the position the new entry will take, and id
    // has not yet been moved from.
    _index.emplace(id, _entries.size());
    _entries.push_back({std::move(id), data});
}

GameData* GameCatalogue::Find(std::string_view id) {
    // The index is keyed by std::string with the default hash, which cannot look up a string_view,
    // so a temporary string is made.
    const auto it = _index.find(std::string(id));
    // The pointer leads into the vector, so a later Add may reallocate and leave it dangling.
    return it == _index.end() ? nullptr : &_entries[it->second].Data;
}

const GameData* GameCatalogue::Find(std::string_view id) const {
    const auto it = _index.find(std::string(id));
    return it == _index.end() ? nullptr : &_entries[it->second].Data;
}

std::string GameCatalogue::IntroductionEntry(std::string_view id) {
    return Utils::GamesHelper::SceneForGame(id) + "Intro";
}

std::vector<std::string> GameCatalogue::RandomModeGames() const {
    std::vector<std::string> ids;
    // Of the ninety built entries this leaves out the eight colouring pages and "PlayPianoFree",
    // so 81 ids come back.
    for (const GameEntry& entry : _entries)
        if (entry.Data.InRandomMode()) ids.push_back(entry.Id);
    return ids;
}

}  // namespace Quillfin::Data
