// Scene-level tests of the decorating game, played through injected pointer events on its real scene, with
// a gallery that grants writing so that the camera button stays.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FieldsJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/VerticalFrame.h"
#include "game/games/decorate/DecorateController.h"
#include "game/games/decorate/Decoration.h"
#include "game/games/decorate/DecorationHook.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"
#include "tests/support/TempDir.h"

namespace {

using Quillfin::Audio::AudioIdentifier;
using Quillfin::Games::Decorate::DecorateController;
using Quillfin::Games::Decorate::Decoration;
constexpr int kFps = Engine::World::kFrameRate;
// The tree's object stands here; its outline's lowest tier has its underside at y = -2.9 about it, from
// x = 0.45 to 2.9.
constexpr Engine::Vec2 kTree{0, -0.6f};
// -0.6 - 2.9 = -3.5 in world units.
constexpr float kUnderside = kTree.y - 2.9f;

class DecorateWorld : public ::testing::Test {
protected:
    // Plain members rather than constants, so that a derived fixture can set the screen size in
    // its constructor, before SetUp() reads it.
    int width = 1920;
    int height = 1080;

    void SetUp() override {
        store = &profile.Open();
        // The gallery and the queue become current before any scene loads, so scene objects find
        // them from their first frame.
        gallery = std::make_unique<Engine::Gallery>(queue, pictures.Path());
        Engine::Gallery::SetCurrent(gallery.get());
        Engine::MainThreadQueue::SetCurrent(&queue);
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, width, height);
        // Comes before the first scene is loaded, because the scene data names the game's
        // component types.
        Quillfin::RegisterGame(*world);
        // Sounds are recorded instead of played, so a test can tell a good answer from a wrong one
        // by the last entry. The lambda holds this fixture's address and must be taken out again
        // in TearDown().
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    // The order matters: the sound callback goes first because it points at this fixture, then the
    // world, while the gallery and the queue it may use are still current, and those two only
    // after it.
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        Engine::MainThreadQueue::SetCurrent(nullptr);
        Engine::Gallery::SetCurrent(nullptr);
        profile.Close();
    }

    // Opens the game with only the pack `pack` (0 to 2) to draw from, and waits for its decorations.
    void Open(int pack) {
        ASSERT_TRUE(world->LoadSceneNow("DecorateTheTree"));
        auto* controller = world->FindObjectOfType<DecorateController>();
        ASSERT_NE(controller, nullptr);
        // The list is read out as JSON and written back with a single entry, which leaves the
        // random draw one candidate. This has to happen before the controller's opening wait is
        // over, as the packs are read only then; an empty result from FieldsFromJson means nothing
        // went wrong.
        const nlohmann::json packs = Engine::FieldsToJson(*controller)["_decorationsPacks"];
        ASSERT_EQ(packs.size(), 3u);
        ASSERT_TRUE(
            Engine::FieldsFromJson(*controller, {{"_decorationsPacks", {packs[pack]}}}, *world).empty());
        // Three frames more than the wait itself, so rounding and the routine's own start cannot
        // leave the list empty.
        world->RunFrames(static_cast<int>(DecorateController::AppearAnimationDuration * kFps) + 3);
        ASSERT_EQ(Game()->Decorations().size(), 6u);
    }
    // Looked up at each call, not kept, because every scene load makes a new controller.
    DecorateController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<DecorateController>();
    }
    // The decorations with one hook, and the garland.
    std::vector<Decoration*> Singles() {
        // Keeps the controller's order, so front() and back() name the same decorations throughout
        // a round.
        std::vector<Decoration*> out;
        for (const auto& d : Game()->Decorations())
            if (d->Hooks().size() == 1) out.push_back(d.Get());
        return out;
    }
    Decoration* Garland() {
        for (const auto& d : Game()->Decorations())
            if (d->Hooks().size() == 2) return d.Get();
        return nullptr;
    }
    static Engine::Vec3 At(const Engine::Component& c) { return c.GetTransform().Position(); }
    Engine::Vec3 Hook(const Decoration& d, size_t i = 0) { return At(*d.Hooks()[i]); }

    // One event and one frame at a time, so press, move and release are each handled in a frame of
    // their own. The world point goes through the main camera, as a real touch arrives in screen
    // pixels.
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = Engine::Camera::Main()->WorldToScreen(at);
        input->Inject(e);
        world->Tick();
    }
    // Picks the decoration up by its picture and brings the point it hangs by (its hooks' middle) to `to`;
    // lets go there unless `hold`.
    void Drop(Decoration& d, Engine::Vec3 to, int finger = 0, bool hold = false) {
        const Engine::Vec2 grab = d.GetGameObject().GetComponent<Engine::Collider2D>()->WorldCenter();
        Pointer(Engine::PointerPhase::Began, {grab.x, grab.y, 0}, finger);
        Pointer(Engine::PointerPhase::Moved, to, finger);
        // With `hold` the finger stays down, and the caller must send Ended with the same finger
        // number later.
        if (!hold) Pointer(Engine::PointerPhase::Ended, to, finger);
    }
    // Hangs every decoration but `except`: the singles down the trunk, the garland across the lowest tier.
    void HangAll(const Decoration* except = nullptr, int finger = 0) {
        // The height drops for a skipped decoration too, which keeps its slot free: the five
        // singles get 1.2, 0.4, -0.4, -1.2 and -2.0.
        float y = 1.2f;
        for (Decoration* d : Singles()) {
            if (d != except) Drop(*d, {0, y, 0}, finger);
            y -= 0.8f;
        }
        // The garland goes to y = -0.6 - 2.4 = -3.0, half a unit above the underside of the lowest
        // tier.
        if (Garland() != except) Drop(*Garland(), {0, kTree.y - 2.4f, 0}, finger);
    }
    Engine::Button* PhotoButton() {
        Engine::GameObject* o = world->Find("TakePictureButton");
        return o ? o->GetComponent<Engine::Button>() : nullptr;
    }
    // Counts finished rounds in the test's own store; a key not yet written reads as 0.
    int Successes() { return store->GetInt("DecorateTheTree-successes", 0); }

    GameTest::TestProfile profile{"mossaria-decorate"};
    MossariaTest::TempDir pictures{"mossaria-decorate-gallery"};
    Engine::MainThreadQueue queue;
    std::unique_ptr<Engine::Gallery> gallery;
    // Borrowed from the profile, as `input` is from the world; neither pointer is freed here.
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    std::vector<AudioIdentifier> sounds;
};

// `what` also becomes the test's name, so two cases must still differ once their punctuation is
// replaced.
struct OneHookCase {
    const char* what;
    Engine::Vec3 release;  // where the hook is let go
    bool hangs;
    Engine::Vec3 rests;  // where the hook ends, when it hangs
};

class OneHook : public DecorateWorld, public ::testing::WithParamInterface<OneHookCase> {};

TEST_P(OneHook, ReleasedNearTheOutlineSnapsOntoItFartherReturnsInsideStaysPut) {
    const OneHookCase c = GetParam();
    Open(0);
    Decoration& d = *Singles().front();
    // Copied before the drag, as the place a refused decoration must come back to.
    const Engine::Vec3 start = d.StartPosition;
    Drop(d, c.release);
    EXPECT_EQ(d.Hung(), c.hangs);
    if (c.hangs) {
        // A small tolerance, since the point has gone to screen pixels and back before the snap.
        EXPECT_NEAR(Hook(d).x, c.rests.x, 1e-3f);
        EXPECT_NEAR(Hook(d).y, c.rests.y, 1e-3f);
        EXPECT_TRUE(d.Hooks()[0]->IsOnGoal(world->FindWithTag("Goal")->GetComponent<Engine::Collider2D>()));
        EXPECT_EQ(sounds.back(), AudioIdentifier::GoodAnswer);
    } else {
        EXPECT_FLOAT_EQ(At(d).x, start.x);
        EXPECT_FLOAT_EQ(At(d).y, start.y);
        EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
    }
    // One decoration of six is at most hung here, so the round must still be open.
    EXPECT_FALSE(Game()->GameEnded());
}

// The reach is 0.5, compared squared as 0.25. From 0.4 below, 0.16 is within it and the hook rises
// to y = -3.5; from 0.6 below, 0.36 is not. At x = 1.7 the underside is straight above, so x stays
// as it was. The inside case has distance 0 and does not move.
INSTANTIATE_TEST_SUITE_P(
    Releases, OneHook,
    ::testing::Values(
        OneHookCase{"0.4 below the outline", {1.7f, kUnderside - 0.4f, 0}, true, {1.7f, kUnderside, 0}},
        OneHookCase{"0.6 below the outline", {1.7f, kUnderside - 0.6f, 0}, false, {}},
        OneHookCase{"inside", {0.3f, -1.0f, 0}, true, {0.3f, -1.0f, 0}},
        OneHookCase{"off the window", {40.0f, 30.0f, 0}, false, {}}),
    [](const auto& test) {
        // GoogleTest accepts only letters, digits and underscores in these names: "0.4 below the
        // outline" becomes "0_4_below_the_outline". The cast is needed because isalnum is
        // undefined for negative char values.
        std::string name = test.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(DecorateWorld, AGarlandHangsOnlyWithBothHooksOnTheTree) {
    Open(1);
    Decoration& g = *Garland();
    // One hook on the lowest tier, the other far out to the right.
    Drop(g, {2.6f, kTree.y - 2.4f, 0});
    EXPECT_FALSE(g.Hung());
    EXPECT_FLOAT_EQ(At(g).x, g.StartPosition.x);
    // Centred, the same garland at the same height has both hooks on the tier, so only the
    // sideways offset made the first drop fail.
    Drop(g, {0, kTree.y - 2.4f, 0});
    EXPECT_TRUE(g.Hung());
    // Taken off again and dropped away from the tree: back to its place, no longer hung.
    Drop(g, {-5.5f, 3.0f, 0});
    EXPECT_FALSE(g.Hung());
    EXPECT_FLOAT_EQ(At(g).y, g.StartPosition.y);
}

class EachPack : public DecorateWorld, public ::testing::WithParamInterface<int> {};

TEST_P(EachPack, AllHungEndsOnceAndWakesThePhotoButtonOnlyAfterEndGame) {
    Open(GetParam());
    ASSERT_NE(PhotoButton(), nullptr) << "the gallery grants writing: the button stays";
    EXPECT_FALSE(PhotoButton()->Interactable());
    HangAll();
    ASSERT_TRUE(Game()->GameEnded());
    // A drag left enabled would let the child undo a round that has already been won.
    for (const auto& d : Game()->Decorations())
        EXPECT_FALSE(d->DragEnabled());
    EXPECT_TRUE(world->FindObjectOfType<Quillfin::Games::Commons::Frames::VerticalFrame>()->IsLeaving());
    // Stops three frames short of the wait, where nothing may have happened yet; the six frames
    // after it end beyond the wait. Together they pin both the success and the button to that
    // moment.
    world->RunFrames(static_cast<int>(DecorateController::EndGameWaiting * kFps) - 3);
    EXPECT_EQ(Successes(), 0);
    EXPECT_FALSE(PhotoButton()->Interactable());
    world->RunFrames(6);
    EXPECT_EQ(Successes(), 1);
    EXPECT_TRUE(PhotoButton()->Interactable());
    // Late reports end nothing again.
    Game()->Next();
    // Five seconds exceed the 3.5 of the end routine, so a second ending started by the extra
    // Next() would have raised the count by now.
    world->RunFrames(5 * kFps);
    EXPECT_EQ(Successes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Packs, EachPack, ::testing::Values(0, 1, 2));

TEST_F(DecorateWorld, AHeldDecorationIsNotHungSoTheGameEndsOnceAtItsRelease) {
    Open(2);
    Decoration* last = Singles().back();
    // Hangs four singles and the garland, leaving the last single's slot at y = -2.0 empty.
    HangAll(last);
    ASSERT_FALSE(Game()->GameEnded());
    // A hung decoration held by one finger while the last is hung with another: not the end yet.
    Decoration* held = Singles().front();
    // The spot where it already hangs, so letting it go there later hangs it again.
    const Engine::Vec3 where = At(*held);
    Drop(*held, where, 1, true);
    ASSERT_TRUE(held->Held());
    // A second finger hangs the last one at 1.2 - 3.2 = -2.0 while finger 1 is still down. The
    // held decoration keeps its Goal until released, so Hung() is true for all six and only the
    // Held() test in Next() prevents the end.
    Drop(*last, {0, 1.2f - 0.8f * 4, 0});
    EXPECT_TRUE(last->Hung());
    EXPECT_FALSE(Game()->GameEnded());
    // This release hangs it anew and calls Next() once more, now with no finger on any decoration.
    Pointer(Engine::PointerPhase::Ended, where, 1);
    EXPECT_TRUE(held->Hung());
    EXPECT_TRUE(Game()->GameEnded());
    world->RunFrames(static_cast<int>(DecorateController::EndGameWaiting * kFps) + 3);
    EXPECT_EQ(Successes(), 1);
}

struct Screen {
    int width, height;
};

// What the buttons over a game cover on screen, and whether world rectangles keep clear of them.
template <class Base>
class EachScreenOf : public Base, public ::testing::WithParamInterface<Screen> {
protected:
    // Set in the constructor because Base::SetUp() already builds the input and UI systems from
    // these values. The `this->` is required: the members belong to a base that depends on the
    // template parameter.
    EachScreenOf() {
        this->width = GetParam().width;
        this->height = GetParam().height;
    }
    void SetUp() override {
        Base::SetUp();
        auto& render = this->world->AddSystem(std::make_unique<Engine::RenderSystem>(
            Engine::RenderDevice::CreateHeadless(this->width, this->height)));
        render.SetDrawEvery(1 << 20);
        this->world->template GetSystem<Engine::UISystem>()->SetScreenSize(
            {static_cast<float>(this->width), static_cast<float>(this->height)});
    }
    // Opens the game as its menu button does, with the shell's game bar over it.
    void OpenFromMenu(const std::string& game) {
        // Goes through the shell instead of loading the scene directly, since the return button
        // belongs to the bar that the shell puts over the game.
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*this->world, game, 10));
        // Two seconds cover the one-second wait before the pack is made.
        this->world->RunFrames(2 * kFps);
    }
    // A missing widget is reported with EXPECT and then skipped, because GoogleTest's ASSERT
    // macros cannot be used in a function that returns a value.
    std::vector<Engine::Rect> Covered(const std::vector<const char*>& names) {
        std::vector<Engine::Rect> rects;
        for (const char* name : names) {
            Engine::GameObject* widget = this->world->Find(name);
            EXPECT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            if (widget) rects.push_back(widget->template GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        return rects;
    }
    // The signs of sx and sy give the four corners of the box, each tested on its own. A corner
    // exactly on the edge of the screen or of a button passes.
    void ExpectClear(const std::vector<Engine::Rect>& covered, Engine::Vec3 centre, Engine::Vec2 half,
                     const std::string& what) {
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                const Engine::Vec2 p = Engine::Camera::Main()->WorldToScreen(
                    {centre.x + sx * half.x, centre.y + sy * half.y, 0});
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= this->width && p.y <= this->height)
                    << what << " off screen at " << this->width << "x" << this->height;
                for (const Engine::Rect& r : covered)
                    EXPECT_FALSE(p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h)
                        << what << " under a button at " << r.x << "," << r.y << " on " << this->width << "x"
                        << this->height;
            }
    }
};

// From 4:3 through 16:10 and 16:9 to about 2.37:1, so both the narrowest and the widest layout are
// tried.
const auto kScreens =
    ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}, Screen{2560, 1080});

class DecorateScreens : public EachScreenOf<DecorateWorld> {};

TEST_P(DecorateScreens, TheTreeAndEveryDecorationStayOnScreenAndClearOfTheButtons) {
    // The pack is drawn at random at each opening, so several rounds give more than one pack a
    // chance to be measured.
    for (int round = 0; round < 3; ++round) {
        OpenFromMenu("DecorateTheTree");
        ASSERT_EQ(Game()->Decorations().size(), 6u);
        const auto covered =
            Covered({"SettingsButton", "TakePictureButton", "ProgressSubMenu", "ReturnButton"});
        // The box spans x from -2.9 to 2.9 and y from -4.1 to 2.4, with its bottom 0.6 below the
        // underside of the lowest tier.
        ExpectClear(covered, {kTree.x, kTree.y - 0.25f, 0}, {2.9f, 3.25f}, "tree");
        for (const auto& d : Game()->Decorations()) {
            const Engine::Vec2 c = d->GetGameObject().GetComponent<Engine::Collider2D>()->WorldCenter();
            // The garland is wide and low where the singles are narrow and tall, so each kind
            // needs its own half sizes about the collider's centre.
            const bool garland = d->Hooks().size() == 2;
            ExpectClear(covered, {c.x, c.y, 0}, garland ? Engine::Vec2{1.4f, 0.6f} : Engine::Vec2{0.6f, 0.9f},
                        "decoration of round " + std::to_string(round));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DecorateScreens, kScreens);

}  // namespace
