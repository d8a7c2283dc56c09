/*
 * Keeps the menu tree as a flat list of named rows, where a parent refers to its sub-menus by name
 * and each step down is a lookup through Find. The top menus are not marked anywhere but worked
 * out as the rows that no other row lists. The table never changes once built, while the "new"
 * marks are read from the DataController on each call, so answers follow the current marks.
 */
#include "game/data/MenuHelper.h"

#include <algorithm>

#include "game/data/DataController.h"

namespace Quillfin::Data {

namespace {

// Wraps the ids in a single MenuData, which keeps each row to one entry.
MenuHelper::Menu Games(std::string name, std::vector<std::string> ids) {
    return {std::move(name), {MenuData(MenuDataType::Game, std::move(ids))}};
}

// Each name given here needs a row of its own in the table. Without one Find returns null, and the
// search for new games passes over it.
MenuHelper::Menu SubMenus(std::string name, std::vector<std::string> menus) {
    return {std::move(name), {MenuData(MenuDataType::Menu, std::move(menus))}};
}

// Searches depth first and stops at the first marked game. For "PuzzlesMenu" at depth 0 it visits
// "CompleteImageMenu" and its siblings at depth 1, where the lists hold game ids. Depth 8 is still
// searched, 9 is not.
bool NewGameInMenu(std::string_view menu, int depth) {
    // The tree has no cycles; the bound only keeps a mistaken edit of it from recursing forever.
    if (depth > 8) return false;
    const auto* entries = MenuHelper::Find(menu);
    if (!entries) return false;
    for (const MenuData& data : *entries) {
        if (data.Type() == MenuDataType::Game) {
            // Passing the whole list picks the NewGame overload for vectors, which is true as soon
            // as one id is marked. Without a controller no game counts as new.
            if (DataController::Instance() && DataController::Instance()->NewGame(data.List())) return true;
        } else {
            for (const std::string& subMenu : data.List())
                if (NewGameInMenu(subMenu, depth + 1)) return true;
        }
    }
    return false;
}

}  // namespace

// A sub-menu appears both in its parent's list and as its own row. A game may stand in several
// menus: "PlayPianoMelody7" is in "EventsMenu" and "PlayPianoMenu", so its mark makes both report
// a new game.
const std::vector<MenuHelper::Menu>& MenuHelper::Menus() {
    static const std::vector<Menu> menus = {
        SubMenus("ColoringMenu", {"ColoringPagesMenu", "ColorTheSameWayMenu"}),
        Games("ColoringPagesMenu", {"ColoringBoat", "ColoringPuffaldo", "ColoringMermaid", "ColoringNarwhals",
                                    "ColoringSea", "ColoringSun", "ColoringTurtles", "ColoringGlimmo"}),
        Games("ColorTheSameWayMenu", {"Color123", "ColorABC", "ColorFishes", "ColorIJK", "ColorRST",
                                      "ColorSeahorses", "ColorGlimmo"}),
        Games("EventsMenu", {"DrawAPumpkin", "100Metres", "RelayRace", "HurdleRace", "EasterEggsHunt",
                             "MakeASnowman", "DecorateTheTree", "PlayPianoMelody7"}),
        Games("LettersMenu",
              {"AlphabetWithCardsAI", "AlphabetWithCardsJR", "AlphabetWithCardsSZ", "LetterSeries",
               "DrawABCDE", "DrawFGHIJ", "DrawKLMNO", "DrawPQRST", "DrawUVWXYZ"}),
        Games("NumbersMenu",
              {"CountWithCards", "PlaceTheNumbers", "CountTo9", "NumberSeries", "Draw01234", "Draw56789"}),
        Games("PlayPianoMenu",
              {"PlayPianoFree", "PlayPianoMelody1", "PlayPianoMelody2", "PlayPianoMelody3",
               "PlayPianoMelody4", "PlayPianoMelody5", "PlayPianoMelody6", "PlayPianoMelody7"}),
        Games("PlayWithOurFriendsMenu", {"ExplodeBubbles", "HideNSeekAtlantid", "HideNSeekSun", "FeedTheCrab",
                                         "FeedTheFish", "ThrowOutTheTrash", "CleanTheOil"}),
        SubMenus("PuzzlesMenu", {"CompleteImageMenu", "FillTheHolesMenu", "MakeSomethingMenu", "PuzzleMenu"}),
        Games("CompleteImageMenu", {"CompleteImageSea", "CompleteImageSun", "CompleteImageAtlantid",
                                    "CompleteImageBoat", "CompleteImageShrimp"}),
        Games("FillTheHolesMenu",
              {"FillTheHolesShrimp", "FillTheHolesAtlantid", "FillTheHolesWreck", "FillTheHolesBoat"}),
        Games("MakeSomethingMenu",
              {"MakeSelka", "MakeLunea", "MakeQuivelle", "MakeVantuko", "MakeATurtle", "MakeABoat"}),
        Games("PuzzleMenu", {"PuzzleSun", "PuzzleTurtles", "PuzzleSea", "PuzzleAtlantid", "PuzzleBoat",
                             "PuzzlePuffaldo", "PuzzleWreck", "PuzzleSeahorses"}),
        Games("ShapesMenu", {"TheRightColor", "TheRightSize", "TheRightShape", "DrawShapes1", "DrawShapes2",
                             "DrawShapes3", "DrawShapes4"}),
        Games("TheRightPictureMenu",
              {"PickUpTheSeaShells", "TheRightCard", "MemorizeTheRightCard", "FollowTheCard", "FindCouples6",
               "FindCouples12", "Memory6", "Memory12"}),
    };
    return menus;
}

// The result points into the static table, so callers may keep it for the life of the program.
// Names must match exactly, including case.
const std::vector<MenuData>* MenuHelper::Find(std::string_view menu) {
    for (const Menu& m : Menus())
        if (m.first == menu) return &m.second;
    return nullptr;
}

// Tests each row against the lists of all rows. "PuzzleMenu" is dropped because "PuzzlesMenu"
// lists it, while "PuzzlesMenu" itself stays. Of the fifteen rows six are listed, so nine remain,
// in table order.
std::vector<std::string> MenuHelper::TopMenus() {
    std::vector<std::string> top;
    for (const Menu& m : Menus()) {
        const bool listed = std::any_of(Menus().begin(), Menus().end(), [&](const Menu& other) {
            return std::any_of(other.second.begin(), other.second.end(), [&](const MenuData& d) {
                // Only lists of menus count; a game id spelled like a menu name would not make
                // that menu a child.
                return d.Type() == MenuDataType::Menu &&
                       std::find(d.List().begin(), d.List().end(), m.first) != d.List().end();
            });
        });
        if (!listed) top.push_back(m.first);
    }
    return top;
}

bool MenuHelper::NewGameInMenu(std::string_view menu) {
    // The qualified name is needed: inside the class the plain name finds only this one-argument
    // member, which hides the helper with the depth.
    return Quillfin::Data::NewGameInMenu(menu, 0);
}

}  // namespace Quillfin::Data
