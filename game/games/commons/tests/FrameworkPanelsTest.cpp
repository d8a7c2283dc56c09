// The pop-up, the URL button, the quit question and the animation-state hooks.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/platform/Localization.h"
#include "engine/platform/StringTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/games/commons/DestroyAfterAnimation.h"
#include "game/games/commons/GameController.h"
#include "game/games/commons/NotifyGameControllerAfterAnimation.h"
#include "game/games/commons/tests/FrameworkFixture.h"
#include "game/shell/QuitPanel.h"
#include "game/shell/URL.h"

namespace FrameworkTest {
namespace {

using Quillfin::Audio::AudioIdentifier;
using Quillfin::UI::PopUpSprite;

// Fixture that adds a one-entry string table to the headless game. The Localization is a member
// that the engine reaches through SetCurrent, so it must be made current before a test opens a
// pop-up and cleared before the fixture goes away.
class PopUpTest : public FrameworkWorld {
protected:
    void SetUp() override {
        // The base comes first because it opens the profile under which the strings directory is
        // then made.
        FrameworkWorld::SetUp();
        // No string files: the one table entry the pop-up needs is added below.
        std::filesystem::create_directories(profile / "strings");
        localization.Initialize(profile / "strings", nullptr);
        Engine::LocaleTables en{"en", "English", {}};
        en.tables["UI"]["take-picture-success"] = "Saved in your pictures!";
        localization.AddLocale(en);
        localization.SelectStartupLocale("en", "en");
        // Made current last, once the table is filled and the locale selected, so no lookup
        // through the current pointer meets a half-built table.
        Engine::Localization::SetCurrent(&localization);
    }
    void TearDown() override {
        // Cleared while the member still exists; otherwise the engine would be left with a pointer
        // to a destroyed object when the next test runs.
        Engine::Localization::SetCurrent(nullptr);
        FrameworkWorld::TearDown();
    }
    // Name of the sprite on the object called Picture. When there is no such object the result is
    // empty, so a comparison fails with a readable mismatch.
    std::string PictureShown() {
        Engine::GameObject* o = world->Find("Picture");
        return o ? o->GetComponent<Engine::UIImage>()->Sprite().name : "";
    }
    Engine::Localization localization;
};

TEST_F(PopUpTest, ShowsTheMessageAndPictureAndRunsTheLastActionOnEveryClose) {
    StartToMainMenu();
    // The last row casts a plain 7 to the enumeration and expects the same picture as Error, which
    // pins the fallback for a value that has no picture of its own.
    const struct {
        PopUpSprite sprite;
        const char* picture;
    } pictures[] = {{PopUpSprite::Success, "ui/popup_success"},
                    {PopUpSprite::Saving, "ui/popup_saving"},
                    {PopUpSprite::Error, "ui/popup_error"},
                    {static_cast<PopUpSprite>(7), "ui/popup_error"}};
    for (const auto& p : pictures) {
        // Each round opens the next pop-up without closing the one before, so the picture and
        // message must be replaced in place.
        UI()->OpenPopUp("UI", "take-picture-success", AudioIdentifier::GoodAnswer, p.sprite);
        ASSERT_TRUE(Shown("PopUp"));
        EXPECT_EQ(PictureShown(), p.picture);
        EXPECT_EQ(world->Find("Message")->GetComponent<Engine::UIText>()->Text(), "Saved in your pictures!");
    }

    int first = 0, second = 0;
    UI()->OpenPopUp("UI", "take-picture-success", AudioIdentifier::GoodAnswer, PopUpSprite::Saving,
                    [&] { ++first; });
    ASSERT_TRUE(Tap("PopUpOkButton"));
    EXPECT_FALSE(Shown("PopUp"));
    // The pop-up is already hidden here, yet closing it again runs the kept action a second time:
    // one run from the button and one from this call make 2.
    UI()->ClosePopUp();
    EXPECT_EQ(first, 2);
    UI()->OpenPopUp("UI", "take-picture-success", AudioIdentifier::GoodAnswer, PopUpSprite::Saving,
                    [&] { ++second; });
    // Opening with a new action replaced the old one, so this close raises second to 1 and leaves
    // first at 2.
    UI()->ClosePopUp();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

// Covers both ways a lookup can miss: an unknown entry in a table that exists, then a known entry
// name in a table that doesn't.
TEST_F(PopUpTest, AMessageMissingFromTheTablesShowsNoPopUp) {
    StartToMainMenu();
    UI()->OpenPopUp("UI", "no-such-entry", AudioIdentifier::WrongAnswer, PopUpSprite::Error);
    UI()->OpenPopUp("NoSuchTable", "take-picture-success", AudioIdentifier::WrongAnswer, PopUpSprite::Error);
    world->Tick();
    EXPECT_FALSE(Shown("PopUp"));
}

// Replaces the opener with one that records, so no browser starts. Of the five addresses pressed,
// the empty one, the relative one, the bare path and the file scheme must be refused, and just the
// https one may arrive.
TEST(URLButton, OpensOnlyWellFormedAbsoluteWebAddresses) {
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Engine::World world;
    world.MakeCurrent();
    auto& button = world.CreateObject("Link").AddComponent<Quillfin::UI::URL>();
    for (const char* url :
         {"", "privacy.html", "/etc/passwd", "file:///etc/passwd", "https://quillfin.example/privacy"}) {
        button.UpdateURL(url);
        button.OpenURL();
    }
    // The recorder captures a local vector by reference, so it is removed before that vector goes
    // out of scope.
    Engine::Application::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://quillfin.example/privacy"});
}

TEST_F(FrameworkWorld, TheQuitQuestionStartsHiddenAndAnswersStayOrQuit) {
    StartToMainMenu();
    std::string why;
    Engine::AssetProblems problems;
    Engine::GameObject* original =
        Engine::SceneSystem::Of(*world)->Loader().Template("QuitPanel", problems, why);
    ASSERT_NE(original, nullptr) << why;
    // The test works on a copy placed under the long-lived canvas and leaves the loader's template
    // as it was.
    Engine::GameObject& copy = Engine::Instantiate(*original, world->Find("LongLivedCanvas"));
    copy.SetActive(true);
    // One frame with the copy active, so its start-up has run before the question is expected to
    // be hidden.
    world->Tick();
    auto* panel = copy.GetComponent<Quillfin::UI::MainMenu::QuitPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown("QuitQuestion"));
    panel->OnQuitButton();
    EXPECT_TRUE(Shown("QuitQuestion"));
    ASSERT_TRUE(Tap("QuitNoButton"));
    EXPECT_FALSE(Shown("QuitQuestion"));
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    panel->OnQuitButton();
    ASSERT_TRUE(Tap("QuitYesButton"));
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // The quit request is static state shared by the whole process; left set, it would be seen by
    // tests that run afterwards.
    Engine::Application::ResetQuit();
}

// A game controller that records the waits its state hooks ask for.
class RecordingGame : public Quillfin::Games::Commons::GameController {
public:
    void Next() override {}
    std::vector<float> waits;

protected:
    Engine::Routine NotifyRoutine(float time) override {
        // Recorded before the wait, so the value can be read as soon as the routine has started,
        // without running a frame.
        waits.push_back(time);
        co_await Engine::Wait(time);
    }
};

// Calls the state hooks directly with a chosen length, so no animation has to play. The notify
// hook must hand its length on to the controller, and the destroy hook must remove its own object
// once that time is over.
TEST(StateHooks, NotifyTheGameControllerAndDestroyTheirObjectAfterTheStatesLength) {
    Engine::World world;
    world.MakeCurrent();
    Engine::GameObject& controller = world.CreateObject("GameController");
    controller.SetTag("GameController");
    auto& game = controller.AddComponent<RecordingGame>();
    Engine::GameObject& piece = world.CreateObject("Piece");
    auto& notify = piece.AddComponent<Quillfin::Animation::NotifyGameControllerAfterAnimation>();
    auto& destroy = piece.AddComponent<Quillfin::Animation::DestroyAfterAnimation>();
    Engine::Animator& animator = piece.AddComponent<Engine::Animator>();
    notify.OnStateEnter(animator, 0.5f);
    EXPECT_EQ(game.waits, std::vector<float>{0.5f});

    destroy.OnStateEnter(animator, 0.5f);
    Engine::Ref<Engine::GameObject> alive(piece);
    // Half a second at 30 frames per second is 15 frames: after 14 the piece must still be there,
    // after 16 it must be gone. The Ref turns false once its object is destroyed.
    world.RunFrames(14);
    EXPECT_TRUE(alive);
    world.RunFrames(2);
    EXPECT_FALSE(alive);

    // Without a game controller nothing happens.
    world.Destroy(controller);
    // Lets the destruction take effect, so the next hook really finds no controller.
    world.Tick();
    Engine::GameObject& other = world.CreateObject("Other");
    auto& lonely = other.AddComponent<Quillfin::Animation::NotifyGameControllerAfterAnimation>();
    lonely.OnStateEnter(other.AddComponent<Engine::Animator>(), 1.0f);
}

}  // namespace
}  // namespace FrameworkTest
