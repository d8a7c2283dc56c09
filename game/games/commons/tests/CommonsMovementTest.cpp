// Movers, followers, frames and characters, counted in frames at 30 per second.
#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsJson.h"
#include "engine/ui/Toggle.h"
#include "game/games/commons/ColorRadioButton.h"
#include "game/games/commons/FollowPlayerX.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/MoveLeftOrRight.h"
#include "game/games/commons/MoveToPointHandler.h"
#include "game/games/commons/MoveUpOrDown.h"
#include "game/games/commons/NotifyGameCharacterAfterAnimation.h"
#include "game/games/commons/VerticalFrame.h"
#include "game/games/commons/tests/CommonsFixture.h"

namespace CommonsTest {
namespace {

using namespace Quillfin::Games::Commons;
using Quillfin::Animation::GameCharacter;

class MovementWorld : public CommonsWorld {
protected:
    float X(const char* name) { return PositionOf(name).x; }
    float Y(const char* name) { return PositionOf(name).y; }
};

TEST_F(MovementWorld, HorizontalMoversWrapAtTheScreenEdges) {
    LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Right", "transform": {"position": [16.5, 2, 3]},
       "components": [{"type": "MoveLeftOrRight", "fields": {"_direction": 1}}]},
      {"id": 2, "name": "Left", "transform": {"position": [-16.5, 0]},
       "components": [{"type": "MoveLeftOrRight", "fields": {"_direction": 0}}]},
      {"id": 3, "name": "Gone", "transform": {"position": [16.9, 0]},
       "components": [{"type": "MoveLeftOrRight", "fields": {"_direction": 1, "DestroyWhenReachMax": true}}]},
      {"id": 4, "name": "Shuttle", "transform": {"position": [5, 0]},
       "components": [{"type": "MoveLeftOrRightWithBounds",
                       "fields": {"_direction": 0, "_speed": 10, "_startPosition": 5, "_limit": -5}}]}
    ]})");
    Frames(15);
    EXPECT_NEAR(X("Right"), 17, 1e-4) << "half a second at 1 unit per second";
    EXPECT_NEAR(X("Left"), -17, 1e-4);
    EXPECT_EQ(world->Find("Gone"), nullptr);
    Frames(2);
    EXPECT_EQ(X("Right"), -17.0f) << "past 17, back in from the left edge";
    EXPECT_EQ(Y("Right"), 2.0f);
    EXPECT_EQ(PositionOf("Right").z, 3.0f);
    EXPECT_EQ(X("Left"), 17.0f);

    // The shuttle loops through 5 .. -5 (a third of a unit per frame): never beyond a step past the limit.
    float lowest = 5;
    int restarts = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        lowest = std::min(lowest, X("Shuttle"));
        restarts += X("Shuttle") == 5.0f;
    }
    EXPECT_GT(lowest, -5.0f - 10 / 30.0f - 1e-3f);
    EXPECT_GE(restarts, 2) << "three seconds of a loop of about a second";
}

TEST_F(MovementWorld, VerticalMoverKeepsAPositiveSpeedAndTurnsOnRequest) {
    Engine::GameObject& o = world->CreateObject("Bubble");
    o.GetTransform().SetPosition({0, 8.9f, 0});
    auto& mover = o.AddComponent<Movement::MoveUpOrDown>();
    Frames(1);
    EXPECT_LT(Y("Bubble"), 8.9f) << "downwards by default";
    for (float bad : {0.0f, -2.0f})
        mover.SetSpeed(bad);
    EXPECT_EQ(mover.GetSpeed(), 1.0f);
    mover.SetSpeed(3);
    mover.SetDirection(Movement::MoveUpOrDown::Direction::Up);
    o.GetTransform().SetPosition({0, 8.95f, 0});
    Frames(2);  // 8.95 -> 9.05, past the bound -> back in at the bottom
    EXPECT_EQ(Y("Bubble"), -9.0f);
    Frames(3);
    EXPECT_NEAR(Y("Bubble"), -8.7f, 1e-4);
}

TEST_F(MovementWorld, MoveToPointGlidesAndTheLastDestinationWins) {
    Engine::GameObject& o = world->CreateObject("Fish");
    o.GetTransform().SetPosition({1, 1, 0});
    auto& glide = o.AddComponent<Movement::MoveToPointHandler>();
    EXPECT_EQ(glide.Destination, (Engine::Vec3{1, 1, 0}));
    glide.MoveToPoint({5, 1, 0});
    glide.MoveToPoint({1, -3, 0});
    EXPECT_TRUE(glide.IsMoving);
    EXPECT_FALSE(glide.IsAdjusting);
    int frames = 0;
    while (glide.IsMoving && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(X("Fish"), 1, 1e-4);
    EXPECT_LT(Engine::Vec3::Distance(PositionOf("Fish"), {1, -3, 0}), 0.1f + 4 * 5 / 30.0f);
    EXPECT_TRUE(glide.IsAdjusting);
    while (glide.IsAdjusting && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(Engine::Vec3::Distance(PositionOf("Fish"), {1, -3, 0}), 0.01f);
    const Engine::Vec3 rest = PositionOf("Fish");
    Frames(5);
    EXPECT_EQ(PositionOf("Fish"), rest) << "stops once adjusted";
}

TEST_F(MovementWorld, FollowersStickToThePlayer) {
    LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Axolotl", "tag": "Player", "transform": {"position": [1, 2, 0]}},
      {"id": 2, "name": "Shadow", "transform": {"position": [0, 0, 1]}, "components": [{"type": "FollowPlayer"}]},
      {"id": 3, "name": "Camera man", "transform": {"position": [0, -4, 5]},
       "components": [{"type": "FollowPlayerX", "fields": {"_xOffset": 0.5}}]}
    ]})");
    Object("Axolotl").GetTransform().SetPosition({3, -1, 0});
    Frames(1);
    EXPECT_EQ(PositionOf("Shadow"), (Engine::Vec3{3, -1, 0}));
    EXPECT_EQ(PositionOf("Camera man"), (Engine::Vec3{3.5f, -4, 5}));
    Object("Camera man").GetComponent<FollowPlayerX>()->Follow = false;
    Object("Axolotl").GetTransform().SetPosition({-2, 0, 0});
    Frames(1);
    EXPECT_EQ(X("Camera man"), 3.5f);
}

TEST_F(MovementWorld, VerticalFrameDropsInRestsAndFallsOutWithOneSound) {
    LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Frame", "tag": "Frame", "transform": {"position": [0, 0, 1]},
       "components": [{"type": "VerticalFrame", "fields": {"_particles": 2}}]},
      {"id": 2, "name": "Sparkles", "parent": 1, "components": [{"type": "ParticleSystem"}]}
    ]})");
    auto* frame = Object("Frame").GetComponent<Frames::VerticalFrame>();
    auto* particles = Object("Sparkles").GetComponent<Engine::ParticleSystem>();
    particles->Stop();
    Frames(1);
    EXPECT_NEAR(Y("Frame"), 14.5f, 1e-4) << "from 15, at 15 units per second";
    Frames(9);
    frame->Disappear();  // during the entry: taken once the entry is over
    EXPECT_TRUE(particles->IsPlaying());
    Frames(20);
    EXPECT_EQ(Y("Frame"), 0.0f) << "30 frames to the pause position";
    Frames(1);
    EXPECT_FALSE(frame->IsEntering());
    EXPECT_EQ(Y("Frame"), 0.0f);

    int leaving = 0;
    while (frame->IsLeaving() && leaving < 100) {
        Frames(1);
        ++leaving;
        if (leaving == 7) {
            EXPECT_TRUE(sounds.empty()) << "above -2.5 after 7 frames at 10 per second";
        }
        if (leaving == 8) {
            EXPECT_EQ(sounds, std::vector{AudioIdentifier::GettingBigger});
        }
    }
    // 1.5 s; thirds of a unit summed in float may leave it a hair above -15 for one more frame.
    EXPECT_NEAR(leaving, 45, 1);
    EXPECT_EQ(CountSounds(AudioIdentifier::GettingBigger), 1);
    EXPECT_FALSE(particles->IsPlaying());
    Frames(119);
    EXPECT_NE(world->Find("Frame"), nullptr);
    Frames(1);
    EXPECT_EQ(world->Find("Frame"), nullptr) << "destroyed 4 s later";
}

TEST_F(MovementWorld, FrameShrinksAwayAndHidesItsSprite) {
    LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Frame", "tag": "Frame",
       "components": [{"type": "SpriteRenderer", "fields": {"_sprite": "commons/frame"}},
                      {"type": "Frame", "fields": {"_particles": 2}}]},
      {"id": 2, "name": "Sparkles", "parent": 1, "components": [{"type": "ParticleSystem"}]},
      {"id": 3, "name": "Quiet frame", "components": [{"type": "Frame", "fields": {"_playSoundEffect": false}}]}
    ]})");
    auto* sprite = Object("Frame").GetComponent<Engine::SpriteRenderer>();
    auto* particles = Object("Sparkles").GetComponent<Engine::ParticleSystem>();
    Frames(1);
    particles->Stop();
    Object("Quiet frame").GetComponent<Frames::Frame>()->Disappear();
    EXPECT_TRUE(sounds.empty());
    Object("Frame").GetComponent<Frames::Frame>()->Disappear();
    EXPECT_EQ(sounds, std::vector{AudioIdentifier::GettingBigger});
    EXPECT_TRUE(particles->IsPlaying());
    Frames(29);  // one thirtieth of scale a frame: 1 -> 0.033
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(Object("Frame").GetTransform().LocalScale().x, 1 / 30.0f, 1e-4);
    Frames(1);
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(MovementWorld, ACharacterCheersOnlyOnceTouchableAndOncePerLockedCheer) {
    LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Crab", "components": [
        {"type": "CircleCollider2D", "fields": {"_radius": 1}},
        {"type": "GameCharacter", "fields": {"_lockOnAnimation": true, "_audioToPlay": 5}}]},
      {"id": 2, "name": "Starfish", "transform": {"position": [4, 0]}, "components": [
        {"type": "CircleCollider2D", "fields": {"_radius": 1}},
        {"type": "GameCharacter", "fields": {"_alwaysAnimate": true}}]}
    ]})");
    Frames(1);
    auto tap = [&](float x) {
        Down(0, x, 0);
        Frames(1);
        Up(0, x, 0);
        Frames(1);
    };
    tap(0);
    EXPECT_TRUE(sounds.empty()) << "untouchable until the game is won";
    tap(4);
    tap(4);
    EXPECT_EQ(CountSounds(AudioIdentifier::BubbleTouch), 2) << "always touchable, never locked";

    sounds.clear();
    Object("Crab").GetComponent<GameCharacter>()->EndGame();
    for (int i = 0; i < 3; ++i)
        tap(0);
    EXPECT_EQ(sounds, std::vector{AudioIdentifier::GoodAnswer}) << "one cheer while it plays";
    Object("Crab").GetComponent<GameCharacter>()->NotifyEndOfAnimation();
    tap(0);
    EXPECT_EQ(CountSounds(AudioIdentifier::GoodAnswer), 2);
}

// A cheer is locked for as long as its animator state plays; leaving the state releases it through the
// state hook.
TEST_F(MovementWorld, ALockedCheerEndsWhenItsAnimatorStateIsLeft) {
    std::string error;
    auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "Happy", "type": "trigger"}],
          "states": [{"name": "Idle"},
                     {"name": "Happy", "clip": {"length": 1, "tracks": [
                        {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1.2}]}]}}],
          "transitions": [{"from": "any", "to": "Happy", "trigger": "Happy"},
                          {"from": "Happy", "to": "Idle", "atEnd": true}]})"),
                                                           nullptr, error);
    ASSERT_TRUE(controller) << error;
    Engine::GameObject& crab = world->CreateObject("Crab");
    crab.AddComponent<Engine::CircleCollider2D>().SetRadius(1);
    auto& animator = crab.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    animator.AddStateHook("Happy", crab.AddComponent<NotifyGameCharacterAfterAnimation>());
    auto& character = crab.AddComponent<GameCharacter>();
    nlohmann::json fields = {{"_lockOnAnimation", true}, {"_alwaysAnimate", true}};
    ASSERT_TRUE(Engine::FieldsFromJson(character, fields, *world).empty());
    Frames(1);

    auto tap = [&] {
        Down(0, 0, 0);
        Frames(1);
        Up(0, 0, 0);
        Frames(1);
    };
    tap();
    EXPECT_TRUE(animator.IsInState("Happy"));
    for (int i = 0; i < 3; ++i)
        tap();
    EXPECT_EQ(CountSounds(AudioIdentifier::BubbleTouch), 1);
    Frames(30);  // the one-second cheer is over and its state left
    EXPECT_TRUE(animator.IsInState("Idle"));
    tap();
    EXPECT_EQ(CountSounds(AudioIdentifier::BubbleTouch), 2);
}

class TestColor : public ColorRadioButton {
public:
    int selections = 0;
    bool initialized = false;

protected:
    void Initialize() override { initialized = true; }
    void SelectColor(bool) override { ++selections; }
};

TEST_F(MovementWorld, ColourButtonsAreSilentWhileTheSceneSetsUp) {
    Engine::GameObject& o = world->CreateObject("Red");
    auto& toggle = o.AddComponent<Engine::Toggle>();
    auto& button = o.AddComponent<TestColor>();
    toggle.SetIsOn(true);  // set-up, before the first frame
    Frames(1);
    EXPECT_TRUE(button.initialized);
    EXPECT_EQ(button.selections, 2) << "the set-up switch, then the start-up state";
    EXPECT_TRUE(sounds.empty());
    toggle.SetIsOn(false);
    EXPECT_EQ(sounds, std::vector{AudioIdentifier::TouchItem});
    EXPECT_EQ(button.selections, 3);
}

}  // namespace
}  // namespace CommonsTest
