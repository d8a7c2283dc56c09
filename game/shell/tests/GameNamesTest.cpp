// Game names: every catalogue game has one in every language, and the screens that show them follow a
// language change.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"
#include "engine/platform/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/data/GameCatalogue.h"
#include "game/shell/GameNames.h"

using Quillfin::Data::GameCatalogue;
using Quillfin::Utils::GameNames;

namespace ShellTest {
namespace {

TEST(GameNames, EveryCatalogueGameHasAFamilyAndANameInEveryLanguage) {
    const GameCatalogue catalogue = GameCatalogue::Build();
    std::vector<std::string> ids;
    for (const auto& game : catalogue)
        ids.push_back(game.Id);
    const std::vector<std::string_view> families = GameNames::Ids();
    EXPECT_EQ(std::vector<std::string>(families.begin(), families.end()), ids)
        << "one family row per catalogue game, in catalogue order";

    for (const char* code : {"en", "fr", "es", "de"}) {
        std::ifstream in(Engine::AssetPaths::AssetsDir() / "strings" / (std::string(code) + ".json"));
        std::stringstream bytes;
        bytes << in.rdbuf();
        const Engine::StringTableParseResult parsed = Engine::ParseStringTable(bytes.str());
        ASSERT_TRUE(parsed.locale) << code << ": " << parsed.error;
        const auto table = parsed.locale->tables.find(GameNames::Table);
        ASSERT_NE(table, parsed.locale->tables.end()) << code << " has no table " << GameNames::Table;
        for (const std::string& id : ids) {
            const auto name = table->second.find(id);
            EXPECT_TRUE(name != table->second.end() && !name->second.empty())
                << code << ": no name for " << id;
        }
        for (const auto& [entry, name] : table->second)
            EXPECT_TRUE(catalogue.Contains(entry)) << code << ": a name for " << entry << ", not a game";
    }
}

// A game is shown by its own tile wherever it has one (its menu, the parents' board), else by its family's.
TEST(GameNames, AGameShowsItsOwnTileWhenItHasOne) {
    const struct {
        const char* id;
        const char* sprite;
    } cases[] = {
        {"TheRightCard", "tiles/games/TheRightCard"},
        {"PlayPianoFree", "tiles/games/PlayPianoFree"},
        {"PlayPianoMelody7", "tiles/games/PlayPianoMelody7"},
        {"HurdleRace", "tiles/families/sports"},  // not built yet: no tile of its own
        {"NotAGame", "tiles/families/shapes"},
        {"../families/cards", "tiles/families/shapes"},  // never a path out of the game tiles
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameNames::Sprite(c.id), c.sprite) << c.id;
}

// The repository's string files as the running game's, English first, for one test.
struct Strings {
    Strings() {
        service.Initialize(Engine::AssetPaths::AssetsDir() / "strings", nullptr);
        service.SelectStartupLocale("en", "en");
        Engine::Localization::SetCurrent(&service);
    }
    ~Strings() { Engine::Localization::SetCurrent(nullptr); }
    Engine::Localization service;
};

// The text of the object `name`, or of its child `child` when one is named.
const Engine::UIText* TextOf(Engine::World& world, const std::string& name, const std::string& child) {
    Engine::GameObject* o = world.Find(name);
    if (o && !child.empty()) {
        Engine::GameObject* found = nullptr;
        for (Engine::Transform* c : o->GetTransform().Children())
            if (c->Owner().Name() == child) found = &c->Owner();
        o = found;
    }
    return o ? o->GetComponentInChildren<Engine::UIText>() : nullptr;
}

TEST_F(ShellWorld, ALanguageChangeRenamesTheGameOnEveryScreenThatShowsIt) {
    Strings strings;
    struct Case {
        const char* scene;
        const char* object;  // the text's object, or its ancestor
        const char* child;   // the child of `object` that holds the text; empty for `object` itself
        const char* english;
        const char* french;
    } cases[] = {
        {"TheRightPictureMenu", "game-FindCouples6", "Label", "Find pairs 6",
         "Les paires 6"},                                     // a menu's tile
        {"100Metres", "Title", "", "100 metres", "Le 100 mètres"},  // the placeholder
        {"HurdleRace", "Title", "", "Hurdle race", "Course de haies"},
        {"Help", "TheRightShape", "Name", "The right shape", "La bonne forme"},  // the parents' board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(strings.service.SelectLocale("en"));
        ASSERT_TRUE(world->LoadSceneNow(c.scene));
        world->RunFrames(2);
        const Engine::UIText* text = TextOf(*world, c.object, c.child);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), c.english);

        ASSERT_TRUE(strings.service.SelectLocale("fr"));
        world->RunFrames(2);
        EXPECT_EQ(text->Text(), c.french);
    }
}

TEST_F(ShellWorld, AnIdWithoutANameShowsItselfAndStillFollowsTheLanguage) {
    Strings strings;
    // Shown texts live under a canvas, where the interface refreshes them.
    Engine::GameObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    Engine::GameObject& o = world->CreateObject("Name", &canvas);
    o.AddComponent<Engine::RectTransform>();
    Engine::UIText& text = o.AddComponent<Engine::UIText>();
    GameNames::ShowName(text, "NotAGame");
    world->RunFrames(2);
    EXPECT_EQ(text.Text(), "NotAGame");

    GameNames::ShowName(text, "ColorFishes");
    EXPECT_EQ(text.Text(), "The fish");
    ASSERT_TRUE(strings.service.SelectLocale("de"));
    world->RunFrames(2);
    EXPECT_EQ(text.Text(), "Die Fische");
}

// A tile shows what its game is about: the fish to feed and the snowman to make, not their families' picture.
TEST_F(ShellWorld, TheFishAndTheSnowmanShowOnTheirOwnTiles) {
    ASSERT_TRUE(StartToMainMenu());
    const std::pair<const char*, const char*> games[] = {{"FeedTheFish", "PlayWithOurFriendsMenu"},
                                                         {"MakeASnowman", "EventsMenu"}};
    for (const auto& [game, menu] : games) {
        SCOPED_TRACE(game);
        world->LoadScene(menu);
        ASSERT_TRUE(RunUntilScene(menu, 2));
        Engine::GameObject* tile = world->Find(std::string("game-") + game);
        ASSERT_NE(tile, nullptr);
        auto* picture = tile->GetComponent<Engine::UIImage>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Sprite().name, std::string("tiles/games/") + game);
    }
}

}  // namespace
}  // namespace ShellTest
