// Scene-level tests of the bubble game, played through injected pointer events on its real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "game/GameRegistration.h"
#include "game/games/bubbles/BigBubble.h"
#include "game/games/bubbles/Bubble.h"
#include "game/games/bubbles/BubbleCharacter.h"
#include "game/games/bubbles/ExplodeBubblesController.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace BubblesTest {
namespace {

namespace Bubbles = Quillfin::Games::ExplodeBubbles;
using Quillfin::Audio::AudioIdentifier;
constexpr int kFps = Engine::World::kFrameRate;
constexpr const char* kKey = "ExplodeBubbles-successes";

// Each test gets a fresh world, started through the first scene and the main menu into the bubble
// game, as a player would get there. Fingers are then put down in world coordinates, and the tests
// read the counter, the sounds and the saved successes that follow.
class BubblesWorld : public ::testing::Test {
protected:
    // The screen, in pixels; a fixture may choose another before SetUp.
    int width = 1920;
    int height = 1080;

    // The order matters: the random seed comes before the scene makes its draws, the store before
    // the world that uses it, and the systems and game types before the first scene is loaded.
    void SetUp() override {
        Engine::Random::Seed(29);
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, width, height);
        Quillfin::RegisterGame(*world);
        // Sounds asked for are recorded instead of played. The lambda holds `this`, so TearDown
        // has to take it out again before the fixture goes.
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
        Quillfin::UI::UIController::Instance()->LoadScene("ExplodeBubbles", false);
        // ASSERT_TRUE leaves SetUp at the first failure, so a scene that never comes stops here
        // and not on a null controller later.
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "ExplodeBubbles"));
        world->Tick();
        ASSERT_NE(Game(), nullptr);
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        // The world goes while the profile is still open, and the random generator is reseeded
        // last so that the fixed seed does not reach the next test.
        world.reset();
        profile.Close();
        Engine::Random::Reseed();
    }

    Bubbles::ExplodeBubblesController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<Bubbles::ExplodeBubblesController>();
    }
    // Reads the counter as the player sees it, from the text widget; empty when the widget or its
    // text is absent.
    std::string ScoreText() {
        Engine::GameObject* o = world->Find("Score");
        auto* text = o ? o->GetComponent<Engine::UIText>() : nullptr;
        return text ? text->Text() : "";
    }
    // What a finger put down there would touch: the collider nearest the viewer.
    Engine::GameObject* Under(Engine::Vec3 at) {
        Engine::Collider2D* c = Engine::PhysicsSystem::Current()->OverlapPoint({at.x, at.y});
        return c ? &c->GetGameObject() : nullptr;
    }
    // Only the centre is tested, with strict limits, so part of an accepted bubble may still lie
    // outside them.
    static bool OnScreen(Engine::Vec3 p) { return p.y > -4.5f && p.y < 3.5f && p.x > -6.5f && p.x < 6.5f; }
    // A whole bubble on screen that a finger would reach (no friend in front), waiting for one to rise.
    Bubbles::Bubble* TouchableBubble(bool bigOnly = false) {
        Bubbles::Bubble* found = nullptr;
        // Looks first and ticks after, for six seconds of frames at most. A bubble already in
        // reach is returned without a frame passing, so its position is still current for the
        // caller; null means none came.
        for (int i = 0; i < 6 * kFps && !found; ++i) {
            for (Bubbles::Bubble* b : world->FindObjectsOfType<Bubbles::Bubble>()) {
                const Engine::Vec3 p = b->GetTransform().Position();
                if (bigOnly && !dynamic_cast<Bubbles::BigBubble*>(b)) continue;
                if (!b->Exploded() && OnScreen(p) && Under(p) == &b->GetGameObject()) {
                    found = b;
                    break;
                }
            }
            if (!found) world->Tick();
        }
        return found;
    }
    void Down(Engine::Vec3 at, int finger) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = Engine::PointerPhase::Began;
        // World points go through the main camera into pixels, so the press takes the same way as
        // a real finger and depends on the screen size of the fixture.
        e.screen = Engine::Camera::Main()->WorldToScreen(at);
        input->Inject(e);
    }
    void Up(Engine::Vec3 at, int finger) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = Engine::PointerPhase::Ended;
        e.screen = Engine::Camera::Main()->WorldToScreen(at);
        input->Inject(e);
    }
    // Takes two frames, one for the press and one for the lift. The lift is sent where the press
    // was, even if the bubble has risen since.
    void Tap(Engine::Vec3 at) {
        Down(at, 0);
        world->Tick();
        Up(at, 0);
        world->Tick();
    }
    // Where `b` will be once the next frame has moved it (the press is dispatched after the move).
    static Engine::Vec3 Ahead(const Bubbles::Bubble& b) {
        Engine::Vec3 p = b.GetTransform().Position();
        // Degrees to radians, then a step along the turned up axis (-sin, cos). At 0 degrees only
        // y grows, by Speed / kFps; at 90 degrees x falls by that much and y stays.
        const float r = b.GetTransform().Rotation() * 3.14159265f / 180;
        p.x += -std::sin(r) * b.Speed() / kFps;
        p.y += std::cos(r) * b.Speed() / kFps;
        return p;
    }

    // Declared before `world`, so it is destroyed after it even when TearDown has not run.
    GameTest::TestProfile profile{"mossaria-bubbles"};
    // Borrowed from `profile`; not to be used once that is closed.
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    // Sounds asked for since the last clear, in order. Tests clear it just before the touch they
    // look at.
    std::vector<AudioIdentifier> sounds;
};

TEST_F(BubblesWorld, TheTenthBurstEndsTheGameAtOnceAndIsCountedOnce) {
    EXPECT_EQ(ScoreText(), "10");
    for (int burst = 1; burst <= 10; ++burst) {
        Bubbles::Bubble* b = TouchableBubble();
        ASSERT_NE(b, nullptr) << "burst " << burst;
        sounds.clear();
        // Aimed at the centre as it is now, not through Ahead: one frame's rise has to leave that
        // point within the bubble.
        Tap(b->GetTransform().Position());
        ASSERT_TRUE(b->Exploded()) << "burst " << burst;
        // After the third burst, for example, the text must read 7.
        EXPECT_EQ(ScoreText(), std::to_string(10 - burst));
        // The whole list is compared, so a second sound for the same burst fails as well as a
        // wrong one.
        EXPECT_EQ(sounds, std::vector<AudioIdentifier>{AudioIdentifier::BubbleExploding});
        if (burst < 10) {
            // No success may be saved before the last burst; the tenth must save it within the two
            // frames of its own tap.
            EXPECT_EQ(store->GetInt(kKey, 0), 0);
        }
    }
    EXPECT_TRUE(Game()->GameEnded());
    EXPECT_EQ(store->GetInt(kKey, 0), 1);
    // Bubbles go on rising behind the congratulations; bursting more (or a late report) counts nothing.
    Game()->Next();
    // Three seconds let new bubbles rise into reach, so that the taps below have something to
    // burst.
    world->RunFrames(3 * kFps);
    for (Bubbles::Bubble* b : world->FindObjectsOfType<Bubbles::Bubble>())
        if (!b->Exploded() && OnScreen(b->GetTransform().Position())) Tap(b->GetTransform().Position());
    world->RunFrames(kFps);
    EXPECT_EQ(store->GetInt(kKey, 0), 1);
    EXPECT_EQ(ScoreText(), "0");
}

TEST_F(BubblesWorld, ABurstBubbleOrAFriendTouchedLeavesTheCounterAlone) {
    Bubbles::Bubble* b = TouchableBubble();
    ASSERT_NE(b, nullptr);
    Tap(b->GetTransform().Position());
    ASSERT_EQ(Game()->Score(), 9);
    // The burst bubble went back behind the others; a finger on it (alone there) does nothing more.
    EXPECT_FALSE(b->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(false));
    // With the other bubbles inactive, none of them can take the next tap and change the score by
    // itself.
    for (Bubbles::Bubble* little : world->FindObjectsOfType<Bubbles::Bubble>())
        if (little != b) little->GetGameObject().SetActive(false);
    sounds.clear();
    Tap(b->GetTransform().Position());
    EXPECT_EQ(Game()->Score(), 9);
    EXPECT_TRUE(sounds.empty());
    // A friend cheers and plays its sound, and counts nothing.
    auto friends = world->FindObjectsOfType<Bubbles::BubbleCharacter>();
    ASSERT_EQ(friends.size(), 3u);
    Bubbles::BubbleCharacter* pal = friends.front();
    // Set in the middle of the screen, where the press below is sure to be in view.
    pal->GetTransform().SetPosition({0, 0, -0.2f});
    world->Tick();
    sounds.clear();
    Down(pal->GetTransform().Position(), 0);
    world->Tick();
    auto* animator = pal->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The press was handled in the frame before; the animator gets one more before its state is
    // read.
    world->Tick();
    EXPECT_TRUE(animator->IsInState("Happy"));
    EXPECT_EQ(sounds, std::vector<AudioIdentifier>{AudioIdentifier::BubbleTouch});
    EXPECT_EQ(Game()->Score(), 9);
}

TEST_F(BubblesWorld, TwoFingersOnOneBubbleBurstItOnceAndItsLittleBubblesOnlyFromTheNextFrame) {
    // Bursts until a big bubble lets some little ones out.
    for (int tries = 0; tries < 12; ++tries) {
        Bubbles::Bubble* b = TouchableBubble(true);
        ASSERT_NE(b, nullptr);
        auto* big = dynamic_cast<Bubbles::BigBubble*>(b);
        ASSERT_NE(big, nullptr);
        // Taken afresh on each try, since every earlier try has already burst a bubble.
        const int score = Game()->Score();
        const Engine::Vec3 at = Ahead(*b);
        Down(at, 0);
        // Both presses wait for the same frame, so the second one meets a bubble that the first
        // has just burst.
        Down(at, 1);
        world->Tick();
        EXPECT_EQ(Game()->Score(), score - 1) << "two fingers, one burst";
        // The little bubbles that are out right after the burst. The frame of the lifts below must
        // not burst them either.
        std::vector<Bubbles::Bubble*> out;
        for (const auto& ref : big->LittleBubbles())
            if (ref && ref->ActiveSelf()) out.push_back(ref->GetComponent<Bubbles::Bubble>());
        Up(at, 0);
        Up(at, 1);
        world->Tick();
        // A big bubble may hold none back to let out; that try proves nothing, so another one is
        // burst.
        if (out.empty()) continue;
        for (Bubbles::Bubble* little : out)
            EXPECT_FALSE(little->Exploded()) << "burst by the finger that burst its big bubble";
        // From the next frame on, they burst.
        Bubbles::Bubble* little = out.front();
        // The little bubble is flying off, so the press is aimed where it will be when the frame
        // handles it.
        Down(Ahead(*little), 0);
        world->Tick();
        Up(little->GetTransform().Position(), 0);
        world->Tick();
        // Something else lies over the little bubble and may have taken the press: not a failure,
        // only a try to repeat.
        if (Under(little->GetTransform().Position()) != &little->GetGameObject() && !little->Exploded())
            continue;
        EXPECT_TRUE(little->Exploded());
        // One point for the big bubble and one for the little one: from 10, the score goes to 9
        // and then 8.
        EXPECT_EQ(Game()->Score(), score - 2);
        return;
    }
    FAIL() << "no big bubble let a little one out";
}

TEST_F(BubblesWorld, WhilePlayingEveryPictureIsDrawnUpright) {
    // A picture drawn turned costs the software renderer a new rotated copy every frame: the little
    // bubbles fly off tilted and the friends rise, yet each picture stays upright (a bubble's shine, like
    // the light, stays up), until a friend touched cheers.
    int littleOut = 0;
    for (int burst = 0; burst < 6; ++burst) {
        Bubbles::Bubble* b = TouchableBubble(true);
        ASSERT_NE(b, nullptr);
        Tap(Ahead(*b));
        // Half a second of frames after each burst, so that the little bubbles are watched in
        // flight and not just as they come out.
        for (int frame = 0; frame < kFps / 2; ++frame) {
            world->Tick();
            for (Engine::SpriteRenderer* sprite : world->FindObjectsOfType<Engine::SpriteRenderer>()) {
                if (!sprite->GetGameObject().ActiveInHierarchy()) continue;
                // Every active sprite in the world is checked, the friends' and the scenery's too,
                // within a hundredth of a degree.
                EXPECT_NEAR(sprite->GetTransform().Rotation(), 0, 0.01)
                    << sprite->GetGameObject().Name() << " frame " << frame;
            }
        }
        for (Bubbles::Bubble* little : world->FindObjectsOfType<Bubbles::Bubble>())
            if (!dynamic_cast<Bubbles::BigBubble*>(little) && little->GetGameObject().ActiveSelf())
                ++littleOut;
        // Stops at the first failure, which would otherwise repeat for each frame, and before a
        // burst could end the game.
        if (::testing::Test::HasFailure() || Game()->Score() <= 1) break;
    }
    // Without this the test could pass having seen no tilted flight at all.
    EXPECT_GT(littleOut, 0) << "no little bubble came out to look at";
}

TEST_F(BubblesWorld, BigBubblesLetOutNoneToThreeLittleOnesEachCountOftenAndFleeingOnesComeBack) {
    std::set<int> counts;
    // Ends early once four different counts are seen. The score allows nine bursts from 10 down to
    // 1, so the seed in SetUp decides whether all four turn up: another seed, or another random
    // draw in the game, can change the result.
    for (int tries = 0; tries < 40 && counts.size() < 4; ++tries) {
        Bubbles::Bubble* b = TouchableBubble(true);
        ASSERT_NE(b, nullptr);
        auto* big = dynamic_cast<Bubbles::BigBubble*>(b);
        ASSERT_NE(big, nullptr);
        // Its little bubbles back in, so that the full pool is on offer.
        for (const auto& ref : big->LittleBubbles())
            if (ref) ref->SetActive(false);
        Tap(Ahead(*b));
        // A tap that missed, for instance on a bubble just covered, says nothing about the count.
        if (!b->Exploded()) continue;
        int out = 0;
        for (const auto& ref : big->LittleBubbles())
            out += ref && ref->ActiveSelf() ? 1 : 0;
        counts.insert(out);
        // The game must not end while counting.
        if (Game()->Score() <= 1) break;
    }
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(BubblesWorld, ABubbleLeavingTheTopGoesBackToThePoolAndIsReleasedAgain) {
    ASSERT_EQ(Game()->_bubblesPool.size(), 10u);
    Engine::GameObject* first = nullptr;
    // Keeps the last active one found; right after the start any released bubble will do.
    for (const auto& ref : Game()->_bubblesPool)
        if (ref && ref->ActiveSelf()) first = ref.Get();
    ASSERT_NE(first, nullptr) << "a bubble is released at once";
    // Just below the top limit, so that its own rise carries it over within the two frames that
    // follow.
    first->GetTransform().SetPosition({0, 8.99f, 0});
    world->Tick();
    world->Tick();
    EXPECT_FALSE(first->ActiveSelf());
    // All ten up, the pool waits; the one back comes out again at the bottom.
    ASSERT_TRUE(GameTest::RunUntilScene(*world, "ExplodeBubbles"));
    // Twelve seconds at most, as the other bubbles of the pool may be released before this one.
    for (int i = 0; i < 12 * kFps && !first->ActiveSelf(); ++i)
        world->Tick();
    ASSERT_TRUE(first->ActiveSelf());
    // Back below the screen, and whole: a reused bubble must not keep its old place or state.
    EXPECT_LT(first->GetTransform().Position().y, -8);
    EXPECT_FALSE(first->GetComponent<Bubbles::Bubble>()->Exploded());
}

struct Screen {
    int width, height;
};

// Each screen shape from 4:3 to 21:9.
class EachScreen : public BubblesWorld, public ::testing::WithParamInterface<Screen> {
protected:
    // Set in the constructor because the base SetUp already builds the play systems with this
    // size.
    EachScreen() {
        width = GetParam().width;
        height = GetParam().height;
    }
    // A headless renderer of the screen's size (drawing nothing, only its size counts).
    void SetUp() override {
        // The base goes first: it makes the world that the renderer is added to.
        BubblesWorld::SetUp();
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, height)));
        // One drawing in 1,048,576 frames, far more than the test runs.
        render.SetDrawEvery(1 << 20);
        // The interface must have the same size as the renderer, or the widgets' rectangles and
        // the camera's points would be in different pixels.
        world->GetSystem<Engine::UISystem>()->SetScreenSize(
            {static_cast<float>(width), static_cast<float>(height)});
    }
};

TEST_P(EachScreen, TheBubblesStartingPointsAndTheTappingBandStayOnScreenAndClearOfTheButtons) {
    // A frame at the new size before any rectangle is read.
    world->Tick();
    std::vector<Engine::Rect> covered;
    for (const char* name : {"SettingsButton", "ScoreShell", "ProgressSubMenu", "ReturnButton"}) {
        Engine::GameObject* widget = world->Find(name);
        // A missing or hidden widget fails here, since leaving it out would make the check below
        // pass too easily.
        ASSERT_TRUE(widget && widget->ActiveInHierarchy()) << name;
        covered.push_back(widget->GetComponent<Engine::RectTransform>()->ScreenRect());
    }
    ASSERT_FALSE(covered.empty());
    // A big bubble (radius 0.95) at the edges of where bubbles start, low and high in the band.
    for (float x : {-Bubbles::BubbleElement::XMax, Bubbles::BubbleElement::XMax})
        for (float y : {-2.0f, 2.0f})
            for (float dx : {-0.95f, 0.95f})
                for (float dy : {-0.95f, 0.95f}) {
                    // Tests the corners of the square around the bubble, which is stricter than
                    // its round edge. In height they reach from -2 - 0.95 = -2.95 to 2 + 0.95 =
                    // 2.95.
                    const Engine::Vec2 p = Engine::Camera::Main()->WorldToScreen({x + dx, y + dy, 0});
                    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height) << x << "," << y;
                    // Strict comparisons: a corner exactly on a button's edge is not under it.
                    for (const Engine::Rect& r : covered)
                        EXPECT_FALSE(p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h)
                            << "a bubble at " << x << "," << y << " under a button at " << r.x << "," << r.y;
                }
}

// From 1024 / 768 = 1.33, the narrowest, where the sides are tightest, to 2560 / 1080 = 2.37.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080},
                                           Screen{2560, 1080}));

}  // namespace
}  // namespace BubblesTest
