// The fixed catalogue and menu tree: ids, flags, and which menu leads to which game.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/data/GameCatalogue.h"
#include "game/data/MenuHelper.h"

using namespace Quillfin::Data;

namespace {

// Gathers the ids of the entries that pass the filter. A set swallows repeats, so its size falls
// below the catalogue's as soon as two entries share an id. The filter is a plain function
// pointer, so the lambdas handed in must capture nothing.
std::set<std::string> Ids(const GameCatalogue& catalogue, bool (*keep)(const GameData&)) {
    std::set<std::string> ids;
    for (const GameEntry& e : catalogue)
        if (keep(e.Data)) ids.insert(e.Id);
    return ids;
}

}  // namespace

TEST(GameCatalogue, NinetyDistinctGamesStartingWithoutProgress) {
    const GameCatalogue catalogue = GameCatalogue::Build();
    // Stops the test on a wrong size, because the lines below dereference begin() and end() - 1,
    // which an empty catalogue does not allow.
    ASSERT_EQ(catalogue.Size(), 90u);
    // The filter keeps everything: 90 entries giving 90 set members means that no id occurs twice.
    EXPECT_EQ(Ids(catalogue, [](const GameData&) { return true; }).size(), 90u);
    EXPECT_EQ(catalogue.begin()->Id, "TheRightColor");
    EXPECT_EQ((catalogue.end() - 1)->Id, "MakeASnowman");
    for (const GameEntry& e : catalogue) {
        EXPECT_EQ(e.Data.Successes(), 0) << e.Id;
        EXPECT_FALSE(e.Data.New) << e.Id;
    }
    EXPECT_EQ(catalogue.Find("NoSuchGame"), nullptr);
}

TEST(GameCatalogue, RandomModeLeavesOutColouringPagesAndFreePiano) {
    const GameCatalogue catalogue = GameCatalogue::Build();
    const std::vector<std::string> random = catalogue.RandomModeGames();
    // The 90 games less the nine named below: the free piano and eight colouring pages.
    EXPECT_EQ(random.size(), 81u);
    EXPECT_EQ(random.front(), "TheRightColor");
    const std::set<std::string> left = {"PlayPianoFree",    "ColoringGlimmo",   "ColoringSun",
                                        "ColoringSea",      "ColoringBoat",     "ColoringTurtles",
                                        "ColoringNarwhals", "ColoringPuffaldo", "ColoringMermaid"};
    // Whole sets are compared, so a game wrongly left out fails just like one wrongly kept in.
    EXPECT_EQ(Ids(catalogue, [](const GameData& d) { return !d.InRandomMode(); }), left);
    EXPECT_NE(std::find(random.begin(), random.end(), "ColorFishes"), random.end());
}

TEST(GameCatalogue, ExactlyFifteenGamesUseTheCurtain) {
    // Eight colouring pages and seven other games. Adding a game that needs the loading screen
    // means adding its id here and raising the count in the test's name.
    const std::set<std::string> curtain = {
        "ColoringGlimmo",   "ColoringSun",      "ColoringSea",     "ColoringBoat",    "ColoringTurtles",
        "ColoringNarwhals", "ColoringPuffaldo", "ColoringMermaid", "DecorateTheTree", "DrawAPumpkin",
        "100Metres",        "RelayRace",        "HurdleRace",      "EasterEggsHunt",  "MakeASnowman"};
    // The temporary catalogue lives until the end of this statement, and Ids returns copies of the
    // strings, so nothing dangles.
    EXPECT_EQ(Ids(GameCatalogue::Build(), [](const GameData& d) { return d.NeedLoadingScreen(); }), curtain);
}

TEST(GameData, CountIsNeverNegativeAndNeverWraps) {
    GameData game(true, false, 4);
    // A negative count is refused, not clamped: the 4 from the constructor stays, where clamping
    // would leave 0.
    game.SetSuccesses(-1);
    EXPECT_EQ(game.Successes(), 4);
    // The constructor has no earlier count to fall back on, so -3 becomes 0.
    EXPECT_EQ(GameData(true, false, -3).Successes(), 0);

    // At the largest int32, 2147483647, one more would be signed overflow, which C++ leaves
    // undefined, so the count has to stay where it is.
    GameData top(true, false, std::numeric_limits<std::int32_t>::max());
    top.IncrementSuccesses();
    EXPECT_EQ(top.Successes(), std::numeric_limits<std::int32_t>::max());
    game.IncrementSuccesses();
    EXPECT_EQ(game.Successes(), 5);
}

TEST(MenuTree, EachMenuOffersItsGamesOrSubMenus) {
    struct Case {
        const char* menu;
        MenuDataType type;
        size_t size;
        const char* first;
    };
    // Each row holds a menu, the kind of names it lists, how many there are and the first one. The
    // order of the remaining names is not checked here.
    const Case cases[] = {
        {"ColoringMenu", MenuDataType::Menu, 2, "ColoringPagesMenu"},
        {"ColoringPagesMenu", MenuDataType::Game, 8, "ColoringBoat"},
        {"ColorTheSameWayMenu", MenuDataType::Game, 7, "Color123"},
        {"EventsMenu", MenuDataType::Game, 8, "DrawAPumpkin"},
        {"LettersMenu", MenuDataType::Game, 9, "AlphabetWithCardsAI"},
        {"NumbersMenu", MenuDataType::Game, 6, "CountWithCards"},
        {"PlayPianoMenu", MenuDataType::Game, 8, "PlayPianoFree"},
        {"PlayWithOurFriendsMenu", MenuDataType::Game, 7, "ExplodeBubbles"},
        {"PuzzlesMenu", MenuDataType::Menu, 4, "CompleteImageMenu"},
        {"CompleteImageMenu", MenuDataType::Game, 5, "CompleteImageSea"},
        {"FillTheHolesMenu", MenuDataType::Game, 4, "FillTheHolesShrimp"},
        {"MakeSomethingMenu", MenuDataType::Game, 6, "MakeSelka"},
        {"PuzzleMenu", MenuDataType::Game, 8, "PuzzleSun"},
        {"ShapesMenu", MenuDataType::Game, 7, "TheRightColor"},
        {"TheRightPictureMenu", MenuDataType::Game, 8, "PickUpTheSeaShells"},
    };
    // A menu added without a row in the table fails here; the loop alone would not notice it.
    EXPECT_EQ(MenuHelper::Menus().size(), std::size(cases));
    for (const Case& c : cases) {
        const auto* entries = MenuHelper::Find(c.menu);
        // These checks are ASSERTs because the next lines dereference the pointer and take front()
        // of the lists.
        ASSERT_NE(entries, nullptr) << c.menu;
        ASSERT_EQ(entries->size(), 1u) << c.menu;
        EXPECT_EQ(entries->front().Type(), c.type) << c.menu;
        ASSERT_EQ(entries->front().List().size(), c.size) << c.menu;
        EXPECT_EQ(entries->front().List().front(), c.first) << c.menu;
    }
    EXPECT_EQ(MenuHelper::Find("NoSuchMenu"), nullptr);
}

TEST(MenuTree, ListsEveryCatalogueGameAndOnlyThose) {
    const GameCatalogue catalogue = GameCatalogue::Build();
    // A multiset keeps repeats, so count() tells how many times the menus list a game.
    std::multiset<std::string> listed;
    for (const auto& [menu, entries] : MenuHelper::Menus())
        for (const MenuData& data : entries)
            for (const std::string& name : data.List()) {
                // Names are resolved by the entry's type: a game has to be in the catalogue, a
                // sub-menu has to be a menu itself.
                if (data.Type() == MenuDataType::Game) {
                    EXPECT_TRUE(catalogue.Contains(name)) << menu << " lists " << name;
                    listed.insert(name);
                } else {
                    EXPECT_NE(MenuHelper::Find(name), nullptr) << menu << " lists " << name;
                }
            }
    for (const GameEntry& e : catalogue)
        EXPECT_GE(listed.count(e.Id), 1u) << e.Id << " is in no menu";
    // One game sits in two menus; every other game in exactly one.
    EXPECT_EQ(listed.size(), 91u);
    // The sum closes the proof: 90 games listed at least once each make 90, and the second place
    // of this one makes 91, which leaves no room for another repeat.
    EXPECT_EQ(listed.count("PlayPianoMelody7"), 2u);
}

TEST(MenuTree, NineTopMenusAreTheOnesNoMenuLists) {
    const std::vector<std::string> expected = {"ColoringMenu", "EventsMenu",    "LettersMenu",
                                               "NumbersMenu",  "PlayPianoMenu", "PlayWithOurFriendsMenu",
                                               "PuzzlesMenu",  "ShapesMenu",    "TheRightPictureMenu"};
    // Of the 15 menus, ColoringMenu lists two and PuzzlesMenu four, which leaves these nine.
    // Vectors are compared, so their order counts too.
    EXPECT_EQ(MenuHelper::TopMenus(), expected);
}
