// The app's spine through its real scene files: the loading screen's features, navigation between the
// menus by taps, play modes, the piano melodies and the curtain.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/AssetPaths.h"
#include "engine/platform/Localization.h"
#include "game/data/DataController.h"
#include "game/data/MenuHelper.h"
#include "game/shell/Background.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/LoadingScreenController.h"
#include "game/shell/PlayPianoMelodies.h"
#include "game/shell/UIController.h"

using Quillfin::Data::DataController;
using Quillfin::Data::MenuHelper;
using Quillfin::UI::UIController;
using Quillfin::UI::Loading::LoadingScreenController;
using Quillfin::Utils::GamesHelper;

namespace ShellTest {

namespace {

// English strings, as a fresh install on an English system shows them.
class LocalizedShell : public ShellWorld {
protected:
    void SetUp() override {
        // The string tables are loaded and made current before the world is built, so whatever the
        // world's setup creates already finds English texts.
        _strings.Initialize(Engine::AssetPaths::AssetsDir() / "strings", nullptr);
        _strings.SelectStartupLocale("en", "en");
        Engine::Localization::SetCurrent(&_strings);
        ShellWorld::SetUp();
        if (auto* ui = world->GetSystem<Engine::UISystem>()) ui->SetScreenSize({1920, 1080});
    }
    void TearDown() override {
        // The world goes first, while the language service is still current; the pointer is then
        // cleared because `_strings` dies with the fixture.
        ShellWorld::TearDown();
        Engine::Localization::SetCurrent(nullptr);
    }
    std::string English(const std::string& entry) {
        // A missing entry becomes "?", so a comparison with a real message fails visibly instead
        // of reading an empty optional.
        return _strings.GetLocalizedString("LoadingScreen", entry).value_or("?");
    }
    // Registered by address as the current service, so it has to outlive the world.
    Engine::Localization _strings;
};

// The order must match the controller's own Features() list: the tests use one index both to
// report a name from here and to look up the expected message there.
const std::vector<std::string> kFeatures = {
    "LoadingScreenController", "SoundController", "Background",   "UIController",
    "FPSController",           "IARController",   "LoadingScreen"};

// A loading controller with its message and a UI controller, built in code so that only the test reports.
struct LoadingRig {
    // The UI controller is created before the loading controller, and the text widget is handed
    // over before the first report, because each report writes its message there.
    explicit LoadingRig(Engine::World& w) {
        w.CreateObject("UI").AddComponent<UIController>();
        auto& o = w.CreateObject("Loading");
        o.SetTag("GameController");
        text = &o.AddComponent<Engine::UIText>();
        controller = &o.AddComponent<LoadingScreenController>();
        controller->SetLoadingTextWidget(text);
    }
    // Both pointers refer to components owned by the world and are valid until that world is torn
    // down.
    LoadingScreenController* controller;
    Engine::UIText* text;
};

}  // namespace

TEST_F(LocalizedShell, ReportsInAnyOrderFinishOnTheSeventhDistinctOne) {
    // The third order repeats 3 and 0, so its nine reports hold seven distinct features and only
    // the last one, 4, completes the set. The fourth leaves feature 0 for last, so its message
    // stays up until the end.
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, {3, 3, 6, 0, 0, 2, 5, 1, 4}, {1, 2, 3, 4, 5, 6, 0}};
    for (const auto& order : orders) {
        // Replaces the world only; the strings from the fixture's own SetUp stay current, so each
        // order starts with a controller that has no reports yet.
        ShellWorld::SetUp();
        LoadingRig rig(*world);
        std::set<int> done;
        for (size_t i = 0; i < order.size(); ++i) {
            rig.controller->FeatureLoaded(kFeatures[static_cast<size_t>(order[i])]);
            done.insert(order[i]);
            int firstMissing = 0;
            // Works out the expected message independently of the controller: it belongs to the
            // lowest index not yet reported. In the third order, after 3, 3, 6, 0, 0, 2, 5 that is
            // 1; the report of 1 then moves it on to 4, since 2 and 3 are already there.
            while (firstMissing < 7 && done.count(firstMissing))
                ++firstMissing;
            if (firstMissing < 7) {
                EXPECT_EQ(rig.text->Text(),
                          English(rig.controller->Features()[static_cast<size_t>(firstMissing)].Message));
                // No scene may be queued while a feature is missing, not even when the number of
                // reports has reached seven through repeats.
                EXPECT_TRUE(world->PendingScene().empty()) << "after report " << i;
            } else {
                EXPECT_EQ(rig.text->Text(), English("loading-screen"));
                EXPECT_EQ(world->PendingScene(), "MainMenu");
            }
        }
        EXPECT_EQ(rig.controller->LoadedCount(), 7);
        // Ends this round's world; the fixture's TearDown afterwards finds an empty pointer, which
        // is harmless.
        ShellWorld::TearDown();
    }
}

TEST_F(LocalizedShell, UnknownNamesMarkNothingButRefreshTheMessage) {
    LoadingRig rig(*world);
    rig.controller->FeatureLoaded("LoadingScreenController");
    // The placeholder shows that the text is written again even when the reported name is unknown.
    // Feature 0 is done, so the message to expect is that of feature 1, the sounds.
    rig.text->SetText("stale");
    rig.controller->FeatureLoaded("loadingscreencontroller");  // names compare exactly
    rig.controller->FeatureLoaded("NoSuchController");
    EXPECT_EQ(rig.text->Text(), English("loading-sounds"));
    EXPECT_EQ(rig.controller->LoadedCount(), 1);
    EXPECT_FALSE(rig.controller->IsFeatureLoaded("NoSuchController"));
    EXPECT_FALSE(rig.controller->IsFeatureLoaded(""));
    EXPECT_TRUE(rig.controller->IsFeatureLoaded("LoadingScreenController"));
}

TEST_F(LocalizedShell, AReportAfterTheLastFinishesAgain) {
    LoadingRig again(*world);
    for (const auto& f : kFeatures)
        again.controller->FeatureLoaded(f);
    // Overwrites the pending MainMenu, so the check below can only pass if the repeated report
    // asks for the main menu once more.
    world->LoadScene("Elsewhere");
    again.controller->FeatureLoaded("Background");
    EXPECT_EQ(world->PendingScene(), "MainMenu");
}

TEST_F(LocalizedShell, TheLoadingSceneShowsItsMessagesAndReachesTheMainMenu) {
    ASSERT_TRUE(world->LoadSceneNow("Loading"));
    // A few frames let the scene's own components start and report; nothing in this test reports
    // for them.
    for (int i = 0; i < 5; ++i)
        world->Tick();
    auto* loading = world->FindObjectOfType<LoadingScreenController>();
    ASSERT_NE(loading, nullptr);
    // The appear animation holds the loading screen up for a while: its feature is the one missing.
    EXPECT_FALSE(loading->IsFeatureLoaded("LoadingScreen"));
    EXPECT_EQ(world->Find("Message")->GetComponent<Engine::UIText>()->Text(), English("loading-screen"));
    EXPECT_EQ(loading->LoadedCount(), 6);
    ASSERT_TRUE(RunUntilScene("MainMenu", 5));
    // The long-lived controllers came along; the loading controller did not.
    EXPECT_NE(UIController::Instance(), nullptr);
    EXPECT_NE(DataController::Instance(), nullptr);
    EXPECT_NE(Quillfin::UI::Background::Instance(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<LoadingScreenController>(), nullptr);
    // Leaving the loading screen is not recorded as a previous scene, so there is nothing to go
    // back to from the first menu.
    EXPECT_TRUE(UIController::Instance()->PreviousScene.empty());
}

TEST_F(LocalizedShell, EveryMenuIsReachedByTapsAndLeftByItsBackButton) {
    ASSERT_TRUE(StartToMainMenu());
    // Each round must end on the main menu, because the next round's tap needs a button that is
    // found there.
    for (const std::string& top : MenuHelper::TopMenus()) {
        ASSERT_TRUE(Tap(top)) << top;
        ASSERT_TRUE(RunUntilScene(top, 1)) << top;
        const auto* entries = MenuHelper::Find(top);
        ASSERT_NE(entries, nullptr);
        // The type of the first entry decides how the menu is checked. A menu of menus is walked
        // one level down and back; a menu of games is only checked for a "game-" button for each
        // id, without opening the games.
        if (entries->front().Type() == Quillfin::Data::MenuDataType::Menu) {
            for (const std::string& sub : entries->front().List()) {
                ASSERT_TRUE(Tap(sub)) << sub;
                ASSERT_TRUE(RunUntilScene(sub, 1)) << sub;
                ASSERT_TRUE(Tap("BackButton"));
                ASSERT_TRUE(RunUntilScene(top, 1)) << "back from " << sub;
            }
        } else {
            for (const std::string& game : entries->front().List())
                EXPECT_NE(world->Find("game-" + game), nullptr) << top << " lacks " << game;
        }
        ASSERT_TRUE(Tap("BackButton"));
        ASSERT_TRUE(RunUntilScene("MainMenu", 1)) << "back from " << top;
    }
}

TEST_F(LocalizedShell, PreviousSceneFollowsTheLastChangeAndSurvivesAReload) {
    ASSERT_TRUE(StartToMainMenu());
    // The reference stays valid through the scene changes below because the UI controller outlives
    // the scenes.
    UIController& ui = *UIController::Instance();
    ASSERT_TRUE(Tap("NumbersMenu"));
    ASSERT_TRUE(RunUntilScene("NumbersMenu", 1));
    ASSERT_TRUE(Tap("game-CountTo9"));
    ASSERT_TRUE(RunUntilScene("CountTo9", 1));
    EXPECT_EQ(ui.PreviousScene, "NumbersMenu");
    EXPECT_EQ(GamesHelper::GetGameName(), "CountTo9");
    // Reloading the game must not make CountTo9 its own previous scene, or the return button would
    // lead back into the same game.
    ui.ReloadScene();
    world->Tick();
    EXPECT_TRUE(ui.ReloadingScene);
    EXPECT_EQ(ui.PreviousScene, "NumbersMenu");
    // The long-lived return button goes back to the menu the game came from.
    ASSERT_TRUE(Tap("ReturnButton"));
    ASSERT_TRUE(RunUntilScene("NumbersMenu", 1));
    // With no previous scene recorded, the request to go back has nowhere to lead and the current
    // menu stays.
    ui.PreviousScene.clear();
    ui.LoadPreviousScene();
    world->Tick();
    EXPECT_EQ(world->ActiveSceneName(), "NumbersMenu");
}

TEST_F(LocalizedShell, PianoMelodiesShareOneSceneAndKeepTheirNumber) {
    ASSERT_TRUE(StartToMainMenu());
    using Quillfin::Games::PlayPiano::PlayPianoMelodies;
    struct Case {
        const char* id;
        int melody;
        const char* name;
    };
    const Case cases[] = {{"PlayPianoMelody6", 6, "PlayPianoMelody6"},
                          {"PlayPianoMelodyX", 1, "PlayPianoMelody1"},
                          {"PlayPianoMelody", 1, "PlayPianoMelody1"},  // the bare prefix keeps the number
                          {"PlayPianoMelody3", 3, "PlayPianoMelody3"}};
    // The order of the cases matters, because the melody number carries over from one to the next:
    // 6 is set, the unreadable X resets it to 1, the bare prefix keeps that 1, and the last case
    // sets 3. With the bare prefix placed right after the first case, the expected number would be
    // 6.
    for (const Case& c : cases) {
        GamesHelper::LoadGame(c.id);
        ASSERT_TRUE(RunUntilScene("PlayPianoMelody", 2)) << c.id;
        EXPECT_EQ(PlayPianoMelodies::Melody, c.melody) << c.id;
        EXPECT_EQ(GamesHelper::GetGameName(), c.name) << c.id;
    }
    // A reload has only the scene name PlayPianoMelody to go by; the 3 has to come from the number
    // kept outside the scene.
    UIController::Instance()->ReloadScene();
    ASSERT_TRUE(RunUntilScene("PlayPianoMelody", 2));
    EXPECT_EQ(GamesHelper::GetGameName(), "PlayPianoMelody3");
    GamesHelper::LoadGame("PlayPianoFree");
    ASSERT_TRUE(RunUntilScene("PlayPianoFree", 2));
    EXPECT_EQ(GamesHelper::GetGameName(), "PlayPianoFree");
}

TEST_F(LocalizedShell, TheCurtainCoversExactlyTheMarkedGamesAndGoesAway) {
    ASSERT_TRUE(StartToMainMenu());
    UIController& ui = *UIController::Instance();
    Engine::GameObject* curtain = nullptr;
    // The curtain is inactive while it is not in use, so it is picked out of the world's object
    // list by name instead of being looked up among active objects.
    for (auto* o : world->Objects())
        if (o->Name() == "Curtain") curtain = o;
    ASSERT_NE(curtain, nullptr);
    int curtained = 0;
    for (const auto& entry : DataController::Instance()->Games()) {
        GamesHelper::LoadGame(entry.Id);
        // Read before any frame runs: the curtain has to be up as soon as LoadGame returns, not at
        // the next tick.
        const bool up = ui.IsLoadingScene();
        EXPECT_EQ(up, entry.Data.NeedLoadingScreen()) << entry.Id;
        EXPECT_EQ(curtain->ActiveSelf(), up) << entry.Id;
        curtained += up ? 1 : 0;
        // The melody ids lead to one shared scene, so the scene to wait for comes from
        // SceneForGame and not from the id itself.
        ASSERT_TRUE(RunUntilScene(GamesHelper::SceneForGame(entry.Id), 2)) << entry.Id;
        // The scene says it is ready; the curtain opens and is gone half a second later.
        for (int i = 0; i < 20; ++i)
            world->Tick();
        EXPECT_FALSE(ui.IsLoadingScene()) << entry.Id;
        EXPECT_FALSE(curtain->ActiveSelf()) << entry.Id;
    }
    // This number follows the catalogue: marking another game for the loading screen, or unmarking
    // one, changes it.
    EXPECT_EQ(curtained, 15);
}

// A curtain raised while the last scene's curtain sequence is still opening: the older sequence must not
// take the new curtain down before the scene it was raised for is there.
TEST_F(LocalizedShell, ACurtainLiftsOnlyForTheSceneItWasRaisedFor) {
    ASSERT_TRUE(StartToMainMenu());
    UIController& ui = *UIController::Instance();
    Engine::GameObject* curtain = nullptr;
    for (auto* o : world->Objects())
        if (o->Name() == "Curtain") curtain = o;
    ASSERT_NE(curtain, nullptr);
    // The second argument asks for the curtain, although a menu does not come with a catalogue
    // mark.
    ui.LoadScene("EventsMenu", true);
    ASSERT_TRUE(RunUntilScene("EventsMenu", 1));
    GamesHelper::LoadGame("PlayPianoMelody7");  // no curtain
    ASSERT_TRUE(RunUntilScene("PlayPianoMelody", 1));
    world->Tick();  // the piano scene says it is ready
    // Goes back to EventsMenu, the scene that was opened with a curtain, so that a leftover of
    // that earlier sequence would have its chance to act on the next curtain.
    ui.LoadPreviousScene();
    ASSERT_TRUE(RunUntilScene("EventsMenu", 1));
    world->Tick();
    GamesHelper::LoadGame("DrawAPumpkin");
    ASSERT_TRUE(curtain->ActiveSelf());
    int frame = 0;
    // The counter is declared outside the loop because its final value is the number of frames the
    // curtain stayed closed before the change. The limit of 60 ends the loop if the scene never
    // arrives.
    for (; frame < 60 && world->ActiveSceneName() != "DrawAPumpkin"; ++frame) {
        world->Tick();
        ASSERT_TRUE(curtain->ActiveSelf())
            << "uncovered at frame " << frame << " in " << world->ActiveSceneName();
        EXPECT_TRUE(ui.IsLoadingScene()) << frame;
    }
    ASSERT_EQ(world->ActiveSceneName(), "DrawAPumpkin");
    // The curtain closes for half a second before the change.
    EXPECT_GE(frame, 15);
    // The new scene says it is ready on its first frame; the curtain opens for half a second, then goes.
    for (int i = 0; i < 15; ++i) {
        world->Tick();
        EXPECT_TRUE(curtain->ActiveSelf()) << "frame " << i << " after the change";
    }
    // Three frames past the fifteen of the opening leave room for the step that hides the curtain.
    for (int i = 0; i < 3; ++i)
        world->Tick();
    EXPECT_FALSE(curtain->ActiveSelf());
    EXPECT_FALSE(ui.IsLoadingScene());

    // The scene being left says it is ready while the next curtain closes (a game whose parts come late):
    // the curtain stays closed over the screen until the scene it was raised for is there.
    auto* animator = curtain->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    GamesHelper::LoadGame("MakeASnowman");
    // Three frames in, the curtain is still closing, since the change comes fifteen frames or more
    // after the request.
    world->RunFrames(3);
    // Called by hand in place of the old scene's late signal. It must not be taken for the signal
    // of MakeASnowman, which is not loaded yet; the loop below would then see the animator leave
    // its Close state.
    ui.SceneLoaded();
    for (frame = 0; frame < 60 && world->ActiveSceneName() != "MakeASnowman"; ++frame) {
        world->Tick();
        ASSERT_TRUE(curtain->ActiveSelf()) << frame;
        ASSERT_TRUE(animator->IsInState("Close")) << "opening at frame " << frame;
    }
    ASSERT_EQ(world->ActiveSceneName(), "MakeASnowman");
    world->RunFrames(20);
    EXPECT_FALSE(curtain->ActiveSelf());
}

TEST_F(LocalizedShell, RandomModeNeverRepeatsAndDrawsOnlyEligibleGames) {
    ASSERT_TRUE(StartToMainMenu());
    const std::vector<std::string> eligible = DataController::Instance()->GetRandomModeGames();
    ASSERT_EQ(eligible.size(), 81u);
    // This tap already draws the first game, which is why the loop presses the next button only
    // from its second round on.
    ASSERT_TRUE(Tap("RandomModeButton"));
    EXPECT_EQ(UIController::Instance()->Mode(), UIController::GameMode::Random);
    std::string last;
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
        if (draw > 0) {
            ASSERT_TRUE(Tap("NextButton")) << "draw " << draw;
        }
        // A curtain takes the taps until it has closed, changed the scene and opened again.
        for (int i = 0; i < 40; ++i)
            world->Tick();
        const std::string game = GamesHelper::GetGameName();
        EXPECT_NE(game, last) << "draw " << draw;
        EXPECT_NE(std::find(eligible.begin(), eligible.end(), game), eligible.end()) << game;
        EXPECT_EQ(world->Find("ReturnButton"), nullptr);  // random mode: next, not return
        last = game;
        seen.insert(game);
    }
    // The draws are not seeded here, so the bound is loose: 40 of the 81 eligible games, far below
    // what 200 draws normally reach.
    EXPECT_GT(seen.size(), 40u);
    // Going home ends random mode and forgets the last drawn game, so a later session starts
    // without an excluded one.
    ASSERT_TRUE(Tap("HomeButton"));
    ASSERT_TRUE(RunUntilScene("MainMenu", 1));
    EXPECT_EQ(UIController::Instance()->Mode(), UIController::GameMode::Simple);
    EXPECT_EQ(UIController::Instance()->PreviousRandomGame(), UIController::NoGameSelected);
}

TEST_F(LocalizedShell, NewBadgesFollowTheMarksAndATapClearsThem) {
    ASSERT_TRUE(world->LoadSceneNow("Loading"));
    // The mark has to be set between these two steps: the data controller arrives with the loading
    // scene, and the main menu must find the mark when it comes up.
    DataController::Instance()->Games().Find("MakeATurtle")->New = true;
    ASSERT_TRUE(RunUntilScene("MainMenu", 5));
    // One marked game puts a badge on each level that leads to it: PuzzlesMenu, then
    // MakeSomethingMenu, then the game's own button. Neighbours on the same level stay without
    // one.
    EXPECT_NE(world->Find("PuzzlesMenu-new"), nullptr);
    EXPECT_EQ(world->Find("NumbersMenu-new"), nullptr);
    ASSERT_TRUE(Tap("PuzzlesMenu"));
    ASSERT_TRUE(RunUntilScene("PuzzlesMenu", 1));
    EXPECT_NE(world->Find("MakeSomethingMenu-new"), nullptr);
    EXPECT_EQ(world->Find("PuzzleMenu-new"), nullptr);
    ASSERT_TRUE(Tap("MakeSomethingMenu"));
    ASSERT_TRUE(RunUntilScene("MakeSomethingMenu", 1));
    EXPECT_NE(world->Find("game-MakeATurtle-new"), nullptr);
    ASSERT_TRUE(Tap("game-MakeATurtle"));
    ASSERT_TRUE(RunUntilScene("MakeATurtle", 1));
    EXPECT_FALSE(DataController::Instance()->NewGame("MakeATurtle"));
    // Back on the main menu, its badge is gone as well, because opening the game cleared the one
    // mark it came from.
    UIController::Instance()->LoadMenu();
    ASSERT_TRUE(RunUntilScene("MainMenu", 1));
    EXPECT_EQ(world->Find("PuzzlesMenu-new"), nullptr);
}

}  // namespace ShellTest
