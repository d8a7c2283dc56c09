// What every game scene owes the long-lived panels, and the placeholder of a game not built yet: friendly,
// but never a success of its own.
#include <filesystem>
#include <string>

#include "ShellFixture.h"
#include "engine/core/AssetPaths.h"
#include "game/data/DataController.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/GamePlaceholder.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/TestProfile.h"

using Quillfin::Data::DataController;
using Quillfin::UI::UIController;
using Quillfin::Utils::GamesHelper;

namespace ShellTest {
namespace {

// With a preference store of the test's own, so that what is stored can be read back.
class GameScenes : public ShellWorld {
protected:
    void SetUp() override {
        store = &profile.Open();
        ShellWorld::SetUp();
    }
    void TearDown() override {
        ShellWorld::TearDown();
        profile.Close();
    }
    // Opens a game as its menu button does, and waits until its curtain, if any, is gone.
    void Open(const std::string& game) {
        GamesHelper::LoadGame(game);
        ASSERT_TRUE(RunUntilScene(GamesHelper::SceneForGame(game), 2)) << game;
        world->RunFrames(20);
    }

    GameTest::TestProfile profile{"mossaria-game-scenes"};
    Engine::PreferenceStore* store = nullptr;
};

TEST_F(GameScenes, EveryGameSceneHasASettingsButtonThatOpensTheSettingsPanel) {
    ASSERT_TRUE(StartToMainMenu());
    for (const auto& entry : DataController::Instance()->Games()) {
        SCOPED_TRACE(entry.Id);
        Open(entry.Id);
        Engine::GameObject* button = world->FindWithTag("Settings");
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<Quillfin::UI::BlinkButton>(), nullptr);
        ASSERT_EQ(world->Find("SettingsPanel"), nullptr);
        ASSERT_TRUE(Tap(button->Name()));
        EXPECT_NE(world->Find("SettingsPanel"), nullptr);
        UIController::Instance()->RemoveSettings(false);
    }
}

TEST_F(GameScenes, APlaceholderCheersButCountsNoSuccess) {
    ASSERT_TRUE(StartToMainMenu());
    std::string game;
    for (const auto& entry : DataController::Instance()->Games()) {
        const std::string scene = GamesHelper::SceneForGame(entry.Id);
        if (!std::filesystem::exists(Engine::AssetPaths::AssetsDir() / "scenes" / (scene + ".json"))) {
            game = entry.Id;
            break;
        }
    }
    ASSERT_FALSE(game.empty()) << "every game has its own scene: this test has nothing left to check";
    UIController::Instance()->LoadScene("NumbersMenu", false);
    ASSERT_TRUE(RunUntilScene("NumbersMenu", 1));
    Open(game);
    ASSERT_NE(world->FindObjectOfType<Quillfin::UI::GamePlaceholder>(), nullptr);
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(Tap("CheerButton"));
        world->RunFrames(10);
    }
    EXPECT_EQ(GamesHelper::GetSuccessesForGame(game), 0);
    EXPECT_FALSE(store->HasKey(game + "-successes"));
    EXPECT_EQ(world->Find("CongratsPanel"), nullptr);
    EXPECT_FALSE(UIController::Instance()->EndGameShown());
    // The way back still works.
    ASSERT_TRUE(Tap("ReturnButton"));
    EXPECT_TRUE(RunUntilScene("NumbersMenu", 1));
}

}  // namespace
}  // namespace ShellTest
