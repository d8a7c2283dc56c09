// What every game scene owes the long-lived panels, and the placeholder of a game not built yet: friendly,
// but never a success of its own.
#include <filesystem>
#include <string>

#include "ShellFixture.h"
#include "engine/anim/Animator.h"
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

// After a win, once the child closes the end-of-game panel, the way on stays where the panel was, pulsing:
// retry in simple mode, next in random mode; it goes with the scene it belonged to.
TEST_F(GameScenes, AClosedEndOfGamePanelLeavesTheWayOnPulsingWhereItWas) {
    ASSERT_TRUE(StartToMainMenu());
    UIController* ui = UIController::Instance();
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "random mode" : "simple mode");
        if (random) {
            ui->RandomMode();
            for (int i = 0;
                 i < 90 && (world->ActiveSceneName() == "MainMenu" || !world->PendingScene().empty()); ++i)
                world->Tick();
            world->RunFrames(20);
        } else {
            Open("TheRightShape");
        }
        const std::string game = world->ActiveSceneName();
        ui->OpenCongrats(1);
        world->RunFrames(static_cast<int>(UIController::CongratsDuration * 30) + 5);
        ui->RemoveCongrats();
        world->RunFrames(5);
        ASSERT_NE(world->Find("SettingsPanel"), nullptr);
        EXPECT_EQ(world->Find("WayOnRetryButton"), nullptr) << "hidden while the panel is open";
        ASSERT_TRUE(Tap("SettingsCloseButton"));
        world->RunFrames(5);
        ASSERT_EQ(world->Find("SettingsPanel"), nullptr);
        const char* wanted = random ? "WayOnNextButton" : "WayOnRetryButton";
        const char* other = random ? "WayOnRetryButton" : "WayOnNextButton";
        Engine::GameObject* way = world->Find(wanted);
        ASSERT_NE(way, nullptr) << wanted;
        EXPECT_EQ(world->Find(other), nullptr);
        EXPECT_TRUE(way->GetComponent<Quillfin::UI::BlinkButton>()->IsBlinking());
        // Opening the panel again takes it away; closing brings it back.
        ASSERT_TRUE(Tap("SettingsButton"));
        EXPECT_EQ(world->Find(wanted), nullptr);
        ui->RemoveSettings(true);
        ASSERT_NE(world->Find(wanted), nullptr);
        ASSERT_TRUE(Tap(wanted));
        for (int i = 0; i < 90 && (world->ActiveSceneName() == game && world->PendingScene().empty()); ++i)
            world->Tick();
        world->RunFrames(40);
        EXPECT_EQ(world->Find(wanted), nullptr) << "gone with its game";
        UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(RunUntilScene("MainMenu", 2));
        ui->SimpleMode();
    }
}

// The congratulations last as long as the child looks at them: the axolotl hops all along, not once.
TEST_F(GameScenes, TheAxolotlCheersForAsLongAsTheCongratulationsAreUp) {
    ASSERT_TRUE(StartToMainMenu());
    Open("TheRightShape");
    UIController::Instance()->OpenCongrats(1);
    world->Tick();
    Engine::GameObject* axolotl = world->Find("CongratsAxolotl");
    ASSERT_NE(axolotl, nullptr);
    auto* animator = axolotl->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Seven seconds, counted a second at a time: a hop in every one of them.
    for (int second = 0; second < 7; ++second) {
        int happy = 0;
        for (int frame = 0; frame < 30; ++frame) {
            world->Tick();
            happy += animator->IsInState("Happy");
        }
        EXPECT_GT(happy, 10) << "second " << second;
    }
    // Dismissed, it stops.
    UIController::Instance()->RemoveCongrats();
    world->RunFrames(60);
    EXPECT_EQ(world->Find("CongratsAxolotl"), nullptr);
}

}  // namespace
}  // namespace ShellTest
