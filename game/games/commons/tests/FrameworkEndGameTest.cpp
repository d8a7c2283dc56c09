// The road of a won game through the sample game: the end sequence, the congratulations and their first
// second, the end-of-game panel with its blinking buttons, and the stored success.
#include <climits>
#include <string>

#include "engine/ui/Button.h"
#include "game/data/DataController.h"
#include "game/games/commons/TapGameController.h"
#include "game/games/commons/tests/FrameworkFixture.h"
#include "game/shell/ObjectsHelper.h"

namespace FrameworkTest {
namespace {

using Quillfin::UI::UIController;
constexpr int kFps = Engine::World::kFrameRate;

TEST_F(FrameworkWorld, TheCongratulationsComeTheEndGameWaitingAfterTheLastStep) {
    StartToMainMenu();
    OpenGame("FrameworkSample");
    WinSampleGame();
    audio->TakePlays();
    // 2.5 s at 30 fps, counted from the frame of the last tap (the last Tap's second frame).
    const int endGameFrames = static_cast<int>(2.5 * kFps);
    for (int i = 1; i < endGameFrames; ++i) {
        world->Tick();
        ASSERT_FALSE(Shown("CongratsPanel")) << "frame " << i;
    }
    world->Tick();
    EXPECT_TRUE(Shown("CongratsPanel"));
    EXPECT_TRUE(Shown("CongratsNone"));
    EXPECT_FALSE(UI()->CanRemoveCongrats);
    // The winning sound and the axolotl's "congrats" voice, which cheers with its happy animation.
    std::vector<std::string> played;
    for (const Engine::AudioPlayRecord& play : audio->TakePlays())
        played.push_back(play.object);
    EXPECT_EQ(played, (std::vector<std::string>{"WinGame", "Congrats"}));
    world->RunFrames(2);
    EXPECT_TRUE(world->Find("CongratsAxolotl")->GetComponent<Engine::Animator>()->IsInState("Happy"));
}

struct EndGameCase {
    const char* name;
    UIController::GameMode mode;
    const char* blinkingWhileOpen;
    const char* stillWhileOpen;
};

class EndGamePanel : public FrameworkWorld, public ::testing::WithParamInterface<EndGameCase> {};

TEST_P(EndGamePanel, DismissedAfterOneSecondOpensTheSettingsPanelWithTheModesButtonBlinking) {
    const EndGameCase& c = GetParam();
    StartToMainMenu();
    if (c.mode == UIController::GameMode::Random) {
        // Random mode loads a game of its own; the sample game comes after it, still in random mode.
        // A drawn game that needs the curtain keeps it up until that scene says it is ready.
        UI()->RandomMode();
        world->RunFrames(30);
        for (int i = 0; i < 5 * kFps && (UI()->IsLoadingScene() || !world->PendingScene().empty()); ++i)
            world->Tick();
        ASSERT_FALSE(UI()->IsLoadingScene());
    }
    OpenGame("FrameworkSample");
    ASSERT_EQ(UI()->Mode(), c.mode);
    WinSampleGame();
    world->RunFrames(static_cast<int>(2.5 * kFps));
    ASSERT_TRUE(Shown("CongratsPanel"));

    // A touch in the first second does nothing (the tap itself takes two frames).
    world->RunFrames(kFps - 3);
    ASSERT_TRUE(Tap("CongratsPanel"));
    EXPECT_TRUE(Shown("CongratsPanel"));
    EXPECT_FALSE(Shown("SettingsPanel"));
    world->Tick();
    EXPECT_TRUE(UI()->CanRemoveCongrats);

    ASSERT_TRUE(Tap("CongratsPanel"));
    EXPECT_FALSE(Shown("CongratsPanel"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_TRUE(UI()->EndGameShown());
    world->RunFrames(3);
    EXPECT_TRUE(Blinking(c.blinkingWhileOpen));
    EXPECT_TRUE(Pulsing(c.blinkingWhileOpen));
    EXPECT_FALSE(Blinking(c.stillWhileOpen));
    EXPECT_FALSE(Blinking("SettingsButton"));
    EXPECT_EQ(Shown("PanelNextButton"), c.mode == UIController::GameMode::Random);

    // Closed: the scene's settings button blinks; opened again: the end-of-game button instead.
    ASSERT_TRUE(Tap("SettingsCloseButton"));
    EXPECT_FALSE(Shown("SettingsPanel"));
    world->RunFrames(3);
    EXPECT_TRUE(Blinking("SettingsButton"));
    EXPECT_TRUE(Pulsing("SettingsButton"));
    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    world->RunFrames(3);
    EXPECT_FALSE(Blinking("SettingsButton"));
    EXPECT_TRUE(Blinking(c.blinkingWhileOpen));

    // A scene change ends it all: nothing blinks in the next game.
    OpenGame("FrameworkSample");
    EXPECT_FALSE(Shown("SettingsPanel"));
    EXPECT_FALSE(UI()->EndGameShown());
    EXPECT_FALSE(Blinking("SettingsButton"));
}

INSTANTIATE_TEST_SUITE_P(Modes, EndGamePanel,
                         ::testing::Values(EndGameCase{"Simple", UIController::GameMode::Simple,
                                                       "RetryButton", "PanelNextButton"},
                                           EndGameCase{"Random", UIController::GameMode::Random,
                                                       "PanelNextButton", "RetryButton"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FrameworkWorld, CongratulationsWhileTheCurtainIsUpShowNothing) {
    StartToMainMenu();
    OpenGame("FrameworkSample");
    UI()->LoadSceneWithLoadingScreen("MainMenu");
    world->Tick();
    ASSERT_TRUE(UI()->IsLoadingScene());
    UI()->OpenCongrats(1);
    world->RunFrames(2);
    EXPECT_FALSE(Shown("CongratsPanel"));
}

// The sample game played under a catalogue id, so its success is counted and stored.
class StoredSuccess : public FrameworkWorld {
protected:
    void PlayAs(const std::string& gameId) {
        auto* scenes = Engine::SceneSystem::Of(*world);
        world->RegisterScene(gameId, [scenes](Engine::World&) {
            Engine::AssetProblems problems;
            scenes->Loader().LoadScene("FrameworkSample", problems);
        });
        OpenGame(gameId);
    }
    Quillfin::Games::Commons::TapGameController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<
            Quillfin::Games::Commons::TapGameController>();
    }
};

TEST_F(StoredSuccess, AWonGameStoresExactlyOneSuccessAndCongratulatesForTheNewCount) {
    // The variant shown is the new count's level: bronze from 3 wins, silver from 10, gold from 20.
    const struct {
        int before;
        int after;
        const char* variant;
    } cases[] = {{0, 1, "CongratsNone"},
                 {2, 3, "CongratsBronze"},
                 {9, 10, "CongratsSilver"},
                 {INT32_MAX, INT32_MAX, "CongratsGold"}};
    StartToMainMenu();
    auto* data = Quillfin::Data::DataController::Instance();
    ASSERT_NE(data, nullptr);
    for (const auto& c : cases) {
        data->Games().Find("TheRightShape")->SetSuccesses(c.before);
        PlayAs("TheRightShape");
        ASSERT_EQ(Game()->Successes(), c.before);
        WinSampleGame();
        // The end sequence, then the congratulations' first second.
        world->RunFrames(4 * kFps);
        EXPECT_EQ(Game()->Successes(), c.after) << c.before;
        EXPECT_EQ(data->Games().Find("TheRightShape")->Successes(), c.after);
        EXPECT_EQ(store->GetInt("TheRightShape-successes", -1), c.after);
        EXPECT_TRUE(store->IsFlushed());
        EXPECT_TRUE(Shown("CongratsPanel"));
        for (const char* variant : {"CongratsNone", "CongratsBronze", "CongratsSilver", "CongratsGold"})
            EXPECT_EQ(Shown(variant), std::string(variant) == c.variant) << c.before << " " << variant;
        ASSERT_TRUE(Tap("CongratsPanel"));
    }
}

TEST_F(StoredSuccess, AGameMissingFromTheCatalogueStoresNothingButStillCongratulates) {
    StartToMainMenu();
    OpenGame("FrameworkSample");
    WinSampleGame();
    world->RunFrames(3 * kFps);
    EXPECT_EQ(Game()->Successes(), 0);
    EXPECT_FALSE(store->HasKey("FrameworkSample-successes"));
    EXPECT_TRUE(Shown("CongratsPanel"));
}

}  // namespace
}  // namespace FrameworkTest
