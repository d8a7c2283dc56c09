// Scene-level tests of the two feeding games, played through injected pointer events on their real scenes.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/feedanimals/FallingWorm.h"
#include "game/games/feedanimals/FeedAnimalsPlayer.h"
#include "game/games/feedanimals/FeedTheCrabController.h"
#include "game/games/feedanimals/tests/FeedWorld.h"

namespace FeedTest {
namespace {

class EachFeedGame : public FeedWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachFeedGame, TheTenthWormEndsTheGameAtOnceAndIsCountedOnce) {
    const std::string game = GetParam();
    const std::string key = game + "-successes";
    OpenGame(game);
    EXPECT_EQ(ScoreText(), "10");
    for (int worm = 1; worm <= 10; ++worm) {
        sounds.clear();
        ASSERT_TRUE(FeedOneWorm()) << "worm " << worm;
        EXPECT_EQ(ScoreText(), std::to_string(10 - worm));
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), AudioIdentifier::GoodAnswer), sounds.end());
        EXPECT_EQ(Worm() != nullptr, worm < 10) << "after worm " << worm;
        if (worm < 10) {
            EXPECT_EQ(store->GetInt(key, 0), 0) << "stored before the end";
        }
    }
    // No waiting time: the success is stored in the frame of the last worm.
    EXPECT_TRUE(Game()->GameEnded());
    EXPECT_EQ(store->GetInt(key, 0), 1);
    // A late report of a worm (Score already 0) neither counts nor stores a second success.
    Game()->Next();
    world->RunFrames(3 * kFps);
    EXPECT_EQ(store->GetInt(key, 0), 1);
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_EQ(Worm(), nullptr);
    // Touches behind the congratulations bring no worm and re-arm no hint.
    Tap({3, 0, 0});
    world->RunFrames(2 * kFps);
    EXPECT_EQ(store->GetInt(key, 0), 1);
    EXPECT_EQ(Worm(), nullptr);
    EXPECT_FALSE(Hint()->TimerIsRunning());
}

INSTANTIATE_TEST_SUITE_P(Games, EachFeedGame, ::testing::Values("FeedTheCrab", "FeedTheFish"));

TEST_F(FeedWorld, TheCrabStopsUnderTheTouchAtAnyHeightAndItsWormRestsHalfAUnitBelowIt) {
    OpenGame("FeedTheCrab");
    const float crabY = AnimalAt().y;
    // The crab out of the worm's way, so that it lands.
    const float firstX = Worm()->GetTransform().Position().x;
    Animal()->GetTransform().SetPosition({firstX > 0 ? firstX - 4 : firstX + 4, crabY, 0});
    // The worm falls to just below the crab's height and stays there.
    auto* falling = Worm()->GetComponent<Feed::FallingWorm>();
    ASSERT_NE(falling, nullptr);
    EXPECT_FLOAT_EQ(falling->YLimit, crabY + Feed::FeedTheCrabController::WormOffset);
    world->RunFrames(4 * kFps);
    EXPECT_FLOAT_EQ(Worm()->GetTransform().Position().y, crabY - 0.5f);
    // Away from the worm, touches high, level and low all stop the crab under them, on the sand.
    const float wormX = Worm()->GetTransform().Position().x;
    const float side = wormX > 0 ? -1.0f : 1.0f;
    for (float y : {4.5f, crabY, -5.0f}) {
        const Engine::Vec3 touch{side * (3.0f + y * 0.3f), y, 0};
        Tap(touch);
        ASSERT_TRUE(RunUntil([&] { return !Animal()->FollowingTouch(); }, 5)) << "y " << y;
        EXPECT_LT(std::fabs(AnimalAt().x - touch.x), Feed::AnimalToFeed::TouchDistance) << "y " << y;
        EXPECT_FLOAT_EQ(AnimalAt().y, crabY);
    }
    EXPECT_EQ(Game()->Score(), 10);
}

TEST_F(FeedWorld, TheFishReachesEveryTargetAndFacesItsWay) {
    OpenGame("FeedTheFish");
    // Keep the worm out of the way of the swims.
    Worm()->GetTransform().SetPosition({-6, 3, 0});
    const struct Case {
        const char* name;
        Engine::Vec3 offset;  // from the fish, which faces up
        int mirrored;         // 1 or 0; -1 where either way round is right
    } cases[] = {
        {"straight above", {0, 3, 0}, 0},
        {"to the left", {-3, 0.5f, 0}, 1},
        {"close beside", {0.3f, 0, 0}, 0},
        {"exactly behind", {0, -2.5f, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the middle, nose up.
        Animal()->GetTransform().SetPosition({2, 0, 0});
        Animal()->GetTransform().SetRotation(0);
        Animal()->Sprite()->SetFlipX(false);
        const Engine::Vec3 target = Engine::Vec3{2, 0, 0} + c.offset;
        Pointer(Engine::PointerPhase::Began, target);
        bool straight = true;
        const bool reached = RunUntil(
            [&] {
                if (std::fabs(AnimalAt().x - 2) > 1e-3f) straight = false;
                return !Animal()->FollowingTouch();
            },
            5);
        Pointer(Engine::PointerPhase::Ended, target);
        ASSERT_TRUE(reached);
        const Engine::Vec3 at = AnimalAt();
        EXPECT_LT(std::hypot(at.x - target.x, at.y - target.y), Feed::AnimalToFeed::TouchDistance + 1e-4f);
        if (c.mirrored >= 0) {
            EXPECT_EQ(Animal()->Sprite()->FlipX(), c.mirrored == 1);
        }
        if (c.offset.x == 0 && c.offset.y > 0) {
            EXPECT_TRUE(straight);
            EXPECT_NEAR(Animal()->GetTransform().Rotation(), 0, 1e-3);
        }
    }
}

TEST_F(FeedWorld, ADraggedFingerIsFollowedAndAfterLiftingTheAnimalGoesOnAndTheHintRearms) {
    for (const char* game : {"FeedTheCrab", "FeedTheFish"}) {
        SCOPED_TRACE(game);
        OpenGame(game);
        Worm()->GetTransform().SetPosition({-6, 3, 0});
        if (auto* falling = Worm()->GetComponent<Feed::FallingWorm>()) falling->YLimit = 3;
        const Engine::Vec3 start = AnimalAt();
        Pointer(Engine::PointerPhase::Began, {start.x + 0.5f, 1, 0});
        EXPECT_FALSE(Hint()->TimerIsRunning());
        auto* animator = Animal()->GetGameObject().GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        world->Tick();
        EXPECT_TRUE(animator->GetBool(Animal()->Animation()));
        // The finger slides right; the animal keeps heading for where it is now.
        Engine::Vec3 finger{start.x + 0.5f, 1, 0};
        for (int i = 0; i < 20; ++i) {
            finger.x += 0.2f;
            Pointer(Engine::PointerPhase::Moved, finger);
            EXPECT_NEAR(Animal()->Target().x, finger.x, 1e-4);
        }
        Pointer(Engine::PointerPhase::Ended, finger);
        EXPECT_TRUE(Animal()->FollowingTouch()) << "stopped when the finger lifted";
        ASSERT_TRUE(RunUntil([&] { return !Animal()->FollowingTouch(); }, 5));
        EXPECT_NEAR(AnimalAt().x, finger.x, Feed::AnimalToFeed::TouchDistance);
        EXPECT_FALSE(animator->GetBool(Animal()->Animation()));
        EXPECT_TRUE(Hint()->TimerIsRunning());
    }
}

TEST_F(FeedWorld, ThreeFingersAtOnceSendTheAnimalToTheLatest) {
    OpenGame("FeedTheFish");
    Worm()->GetTransform().SetPosition({-6, 3, 0});
    const Engine::Vec3 fingers[] = {{-4, -2, 0}, {4, 2, 0}, {3, -2, 0}};
    for (int f = 0; f < 3; ++f)
        Pointer(Engine::PointerPhase::Began, fingers[f], f, false);
    world->Tick();
    EXPECT_FLOAT_EQ(Animal()->Target().x, fingers[2].x);
    // The two earlier fingers moving do not take it away from the latest.
    Pointer(Engine::PointerPhase::Moved, {-5, -1, 0}, 0, false);
    Pointer(Engine::PointerPhase::Moved, {5, 1, 0}, 1, false);
    world->Tick();
    EXPECT_FLOAT_EQ(Animal()->Target().x, fingers[2].x);
    // Once it lifts, the next finger that moves leads.
    Pointer(Engine::PointerPhase::Ended, fingers[2], 2);
    Pointer(Engine::PointerPhase::Moved, {-3, 1, 0}, 0);
    EXPECT_FLOAT_EQ(Animal()->Target().x, -3);
    // One BubbleTouch per finger put down.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), AudioIdentifier::BubbleTouch), 3);
}

TEST_F(FeedWorld, AWormMetByTwoCollidersInOneFrameIsEatenOnce) {
    OpenGame("FeedTheFish");
    // A second collider on the fish, both over the worm in the same physics step.
    auto& second = Animal()->GetGameObject().AddComponent<Engine::BoxCollider2D>();
    second.SetTrigger(true);
    second.SetSize({1.2f, 1.2f});
    world->Tick();
    const std::uint64_t first = Worm()->Id();
    Worm()->GetTransform().SetPosition(AnimalAt());
    world->Tick();
    world->Tick();
    EXPECT_EQ(Game()->Score(), 9);
    ASSERT_NE(Worm(), nullptr);
    EXPECT_NE(Worm()->Id(), first);
}

TEST_F(FeedWorld, TheCrabAndItsWormMovedByCodeStillMeet) {
    // Neither has a rigid body of its own: the contact must come from the engine's moved-collider bodies.
    OpenGame("FeedTheCrab");
    world->RunFrames(4 * kFps);
    ASSERT_EQ(Game()->Score(), 10);
    Tap(Worm()->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return Game()->Score() == 9; }, 5));
}

}  // namespace
}  // namespace FeedTest

namespace FeedTest {
namespace {

struct Screen {
    int width, height;
};

// Each screen shape from 4:3 to 21:9.
class EachScreen : public FeedWorld, public ::testing::WithParamInterface<Screen> {
protected:
    EachScreen() {
        width = GetParam().width;
        height = GetParam().height;
    }
    // A headless renderer of the screen's size (drawing nothing, only its size counts).
    void SetUp() override {
        FeedWorld::SetUp();
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, height)));
        render.SetDrawEvery(1 << 20);
        world->GetSystem<Engine::UISystem>()->SetScreenSize(
            {static_cast<float>(width), static_cast<float>(height)});
    }
    // What the buttons over the game cover on screen: every button and the score shell.
    std::vector<Engine::Rect> Covered() {
        std::vector<Engine::Rect> rects;
        for (const char* name : {"SettingsButton", "ScoreShell", "ProgressSubMenu", "ReturnButton"}) {
            Engine::GameObject* widget = world->Find(name);
            EXPECT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            if (widget) rects.push_back(widget->GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        return rects;
    }
    // The world rectangle is on screen and under no button.
    void ExpectClear(Engine::Vec3 centre, Engine::Vec2 half, const std::string& what) {
        const std::vector<Engine::Rect> covered = Covered();
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                const Engine::Vec2 p = ToScreen({centre.x + sx * half.x, centre.y + sy * half.y, 0});
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height) << what << " off screen";
                for (const Engine::Rect& r : covered)
                    EXPECT_FALSE(p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h)
                        << what << " under a button at " << r.x << "," << r.y;
            }
    }
};

TEST_P(EachScreen, WormsAndAnimalsStayOnScreenAndClearOfTheButtons) {
    OpenGame("FeedTheCrab");
    world->Tick();
    const float crabY = AnimalAt().y;
    for (float x : {-6.0f, 6.0f}) {
        ExpectClear({x, crabY - 0.5f, 0}, {0.5f, 0.25f}, "crab's worm at x " + std::to_string(x));
        ExpectClear({x, crabY, 0}, {1.0f, 0.8f}, "crab at x " + std::to_string(x));
    }
    OpenGame("FeedTheFish");
    world->Tick();
    for (float x : {-6.0f, 6.0f})
        for (float y : {-2.5f, 3.0f})
            ExpectClear({x, y, 0}, {0.5f, 0.25f},
                        "fish's worm at " + std::to_string(x) + "," + std::to_string(y));
}

INSTANTIATE_TEST_SUITE_P(Screens, EachScreen,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080},
                                           Screen{2560, 1080}));

}  // namespace
}  // namespace FeedTest
