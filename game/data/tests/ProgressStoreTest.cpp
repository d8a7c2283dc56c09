// Each game's success count and "new" mark: read once at creation, written and flushed on every change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/data/DataController.h"
#include "game/data/DataRegistration.h"
#include "game/data/MenuHelper.h"
#include "game/tests/TestProfile.h"

using namespace Quillfin::Data;

namespace {

// A profile folder, a store over its file, and a world holding one data controller.
class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override { OpenStore(); }
    // The world goes first, and with it the controller, before the profile that holds the store is
    // closed.
    void TearDown() override {
        _world.reset();
        _profile.Close();
    }

    // What a restart does: the old controller and store go, new ones read the same profile folder.
    void OpenStore() {
        _world.reset();
        _store = &_profile.Open();
    }
    // Values a test wants the controller to find must be in the store before this call, because
    // the controller reads them as it is created. Calling it again replaces the world and
    // everything in it.
    DataController& StartController() {
        _world = std::make_unique<Engine::World>();
        _world->MakeCurrent();
        return _world->CreateObject("DataController").AddComponent<DataController>();
    }

    // Declared before _world and so destroyed after it, which keeps the same order as TearDown.
    GameTest::TestProfile _profile{"mossaria-progress"};
    // Not owned: points to the store that the profile opened last.
    Engine::PreferenceStore* _store = nullptr;
    std::unique_ptr<Engine::World> _world;
};

}  // namespace

TEST_F(ProgressStoreTest, FreshInstallHasNoProgress) {
    DataController& data = StartController();
    EXPECT_EQ(DataController::Instance(), &data);
    for (const GameEntry& e : data.Games()) {
        EXPECT_EQ(e.Data.Successes(), 0) << e.Id;
        EXPECT_FALSE(e.Data.New) << e.Id;
    }
    // Starting a controller only reads; it must not fill the store with default values.
    EXPECT_TRUE(_store->Entries().empty());
}

TEST_F(ProgressStoreTest, CountsAndMarksSurviveARestart) {
    {
        // The inner block ends the life of this reference before OpenStore destroys the controller
        // behind it.
        DataController& data = StartController();
        data.Games().Find("CountTo9")->IncrementSuccesses();
        data.Games().Find("CountTo9")->IncrementSuccesses();
        // The two increments changed the count held in the catalogue; this call puts the resulting
        // 2 into the store.
        data.SaveGameSuccesses("CountTo9", false);
        // Checked straight after each change, since a value that waited for a later flush could be
        // lost if the app were killed.
        EXPECT_TRUE(_store->IsFlushed());
        data.SetNewGame("MakeATurtle", true);
        EXPECT_TRUE(_store->IsFlushed());
        data.SetNewGame("Memory6", true);
        // Clearing a mark writes "False" over the old value and does not remove the key, as the
        // check on the stored text below shows.
        data.SetNewGame("Memory6", false);
    }
    OpenStore();
    DataController& data = StartController();
    EXPECT_EQ(data.Games().Find("CountTo9")->Successes(), 2);
    EXPECT_TRUE(data.NewGame("MakeATurtle"));
    EXPECT_FALSE(data.NewGame("Memory6"));
    EXPECT_EQ(_store->GetString("Memory6-new"), "False");
    EXPECT_EQ(_store->GetString("MakeATurtle-new"), "True");
}

TEST_F(ProgressStoreTest, StoredValuesAreReadLeniently) {
    struct Case {
        const char* game;
        const char* newText;
        bool expectedNew;
    };
    // Case and surrounding white space do not matter, but the whole word must match: "  true \n"
    // counts as true and "truee" does not. Anything else, the empty text included, reads as false.
    const Case cases[] = {
        {"TheRightColor", "True", true},      {"TheRightSize", "TRUE", true},
        {"TheRightShape", "  true \n", true}, {"DrawShapes1", "False", false},
        {"DrawShapes2", "maybe", false},      {"DrawShapes3", "", false},
        {"DrawShapes4", "truee", false},
    };
    // The store is filled before the controller starts; values set afterwards would not be read.
    for (const Case& c : cases)
        _store->SetString(std::string(c.game) + "-new", c.newText);
    _store->SetInt("Memory12-successes", 7);
    _store->SetInt("Memory6-successes", -4);            // a negative count is ignored
    _store->SetString("FindCouples6-successes", "12");  // not an integer: read as 0
    _store->SetInt("NotAGame-successes", 3);            // keys of unknown games are never read

    DataController& data = StartController();
    for (const Case& c : cases)
        EXPECT_EQ(data.NewGame(c.game), c.expectedNew) << c.game << " '" << c.newText << "'";
    EXPECT_EQ(data.Games().Find("Memory12")->Successes(), 7);
    EXPECT_EQ(data.Games().Find("Memory6")->Successes(), 0);
    EXPECT_EQ(data.Games().Find("FindCouples6")->Successes(), 0);
    // A stored count does not bring a game into being: the catalogue alone decides which games
    // exist.
    EXPECT_FALSE(data.Games().Contains("NotAGame"));
}

TEST_F(ProgressStoreTest, UnknownGamesWriteNothing) {
    DataController& data = StartController();
    data.SetNewGame("NotAGame", true);
    data.SaveGameSuccesses("NotAGame", true);
    data.SaveGameNewStatus("NotAGame");
    // None of the three calls may leave a key behind, whether for the count or for the mark.
    EXPECT_TRUE(_store->Entries().empty());
    EXPECT_FALSE(data.NewGame("NotAGame"));
    // The overload for several games answers false for an empty list.
    EXPECT_FALSE(data.NewGame(std::vector<std::string>{}));
}

TEST_F(ProgressStoreTest, OnlyAGameWonAsksForACloudSave) {
    DataController& data = StartController();
    int cloudSaves = 0;
    // Counts the requests, so the test can tell a local save from one that also asks for the
    // cloud.
    data.cloudSave = [&] { ++cloudSaves; };
    data.SaveGameSuccesses("Memory6", false);  // a count merged from the cloud goes back only locally
    EXPECT_EQ(cloudSaves, 0);
    data.SaveGameSuccesses("Memory6", true);
    EXPECT_EQ(cloudSaves, 1);
    // The game was never incremented, so its count is still 0; the key being there is what proves
    // that it was written.
    EXPECT_TRUE(_store->HasKey("Memory6-successes"));
}

TEST_F(ProgressStoreTest, SecondControllerRemovesItself) {
    DataController& first = StartController();
    Engine::GameObject& copy = _world->CreateObject("DataController");
    copy.AddComponent<DataController>();
    // The checks come after a tick, by which time the second controller must be gone.
    _world->Tick();
    // The first controller keeps its place as the instance; a later one must not take it over.
    EXPECT_EQ(DataController::Instance(), &first);
    EXPECT_EQ(_world->Find("DataController"), &first.GetGameObject());
    EXPECT_EQ(_world->FindObjectsOfType<DataController>().size(), 1u);
}

TEST_F(ProgressStoreTest, MenuIsNewWhenAnyGameBelowItIsNew) {
    // SetUp opens only the store, so at this point there is neither a world nor a controller.
    EXPECT_FALSE(MenuHelper::NewGameInMenu("PuzzlesMenu"));  // no data controller: nothing is new
    DataController& data = StartController();
    EXPECT_FALSE(MenuHelper::NewGameInMenu("PuzzlesMenu"));

    // The game sits in MakeSomethingMenu, below PuzzlesMenu, so the search has to go down through
    // the sub-menus. PuzzleMenu, a different menu despite its name, stays unmarked.
    data.SetNewGame("MakeATurtle", true);
    EXPECT_TRUE(MenuHelper::NewGameInMenu("PuzzlesMenu"));
    EXPECT_TRUE(MenuHelper::NewGameInMenu("MakeSomethingMenu"));
    EXPECT_FALSE(MenuHelper::NewGameInMenu("PuzzleMenu"));
    EXPECT_FALSE(MenuHelper::NewGameInMenu("NoSuchMenu"));

    // This game is listed in two menus, and its one mark has to show in both.
    data.SetNewGame("PlayPianoMelody7", true);
    EXPECT_TRUE(MenuHelper::NewGameInMenu("PlayPianoMenu"));
    EXPECT_TRUE(MenuHelper::NewGameInMenu("EventsMenu"));
    EXPECT_FALSE(MenuHelper::NewGameInMenu("NumbersMenu"));
}

TEST_F(ProgressStoreTest, SceneDataCreatesTheControllerByName) {
    // Set before the component is created, so finding 4 at the end proves that a controller made
    // by name reads the store as well.
    _store->SetInt("HurdleRace-successes", 4);
    Engine::ComponentRegistry registry;
    RegisterDataComponents(registry);
    auto component = registry.Create("DataController");
    ASSERT_NE(component, nullptr);
    _world = std::make_unique<Engine::World>();
    _world->MakeCurrent();
    // Ownership moves to the object here; the local pointer is empty afterwards.
    _world->CreateObject("DataController").AddComponent(std::move(component));
    ASSERT_NE(DataController::Instance(), nullptr);
    EXPECT_EQ(DataController::Instance()->Games().Find("HurdleRace")->Successes(), 4);
}
