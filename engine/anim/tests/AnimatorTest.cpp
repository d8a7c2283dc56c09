// Animators in a running world: triggers, booleans, state lengths, hooks, and standing still when off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Idle, a half-second "Pop" (scale 0 -> 1, linear) on "Appear" and back to Idle at its end; a looping
// "Blinking" (alpha pulse) while the boolean "Blink" is on; "Gone" on "Disappear" from any state.
const char* kController = R"({
  "parameters": [{"name": "Appear", "type": "trigger"}, {"name": "Disappear", "type": "trigger"},
                 {"name": "Blink", "type": "bool"}],
  "states": [
    {"name": "Idle"},
    {"name": "Pop", "clip": {"tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0},
                                                                        {"time": 0.5, "value": 1}]}]}},
    {"name": "Blinking", "speed": 2, "clip": {"loop": true, "length": 1, "tracks": [
        {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.5},
                                       {"time": 1, "value": 1}]}]}},
    {"name": "Gone", "clip": {"tracks": [{"property": "scale", "keys": [{"time": 0, "value": 1},
                                                                         {"time": 0.3, "value": 0}]}]}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Pop", "trigger": "Appear"},
    {"from": "Pop", "to": "Idle", "atEnd": true},
    {"from": "Idle", "to": "Blinking", "bool": "Blink", "value": true},
    {"from": "Blinking", "to": "Idle", "bool": "Blink", "value": false},
    {"from": "any", "to": "Gone", "trigger": "Disappear"}
  ]})";

std::shared_ptr<const AnimatorController> Parse(const char* text) {
    std::string error;
    auto c = AnimatorController::FromJson(json::parse(text), nullptr, error);
    EXPECT_TRUE(c) << error;
    return c;
}

struct CountingHook : AnimatorStateHook {
    int enters = 0, exits = 0;
    std::vector<float> lengths;
    void OnStateEnter(Animator&, float length) override {
        ++enters;
        lengths.push_back(length);
    }
    void OnStateExit(Animator&) override { ++exits; }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        world.AddSystem(std::make_unique<AnimatorSystem>());
        object = &world.CreateObject("Star");
        object->GetTransform().SetLocalScale({2, 2, 1});
        sprite =
            &object->AddComponent<SpriteRenderer>(SpriteAsset{"shapes/star"}, Color{1, 0.5f, 0.5f, 0.8f});
        animator = &object->AddComponent<Animator>();
        animator->SetController(Parse(kController));
    }
    float ScaleX() const { return object->GetTransform().LocalScale().x; }

    World world;
    GameObject* object;
    SpriteRenderer* sprite;
    Animator* animator;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipOverTheFramesThenReturnsAtItsEnd) {
    world.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(ScaleX(), 2);

    animator->SetTrigger("Appear");
    world.Tick();  // entered this frame, at time 0: the clip's factor 0 over the rest scale 2
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
    EXPECT_FALSE(animator->GetBool("Appear")) << "a taken trigger is cleared";
    EXPECT_FLOAT_EQ(ScaleX(), 0);
    world.RunFrames(6);  // 0.2 s
    EXPECT_NEAR(ScaleX(), 2 * 0.4f, 1e-4);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.2f, 1e-4);
    world.RunFrames(8);  // 0.4667 s: still playing
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
    world.Tick();  // 0.5 s: the end is reached and the state left in the same frame
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatTakesIt) {
    animator->SetBool("Blink", true);
    world.Tick();
    world.Tick();
    ASSERT_EQ(animator->CurrentStateName(), "Blinking");
    animator->SetTrigger("Appear");  // Blinking has no Appear transition: the trigger stays latched
    world.RunFrames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Blinking");
    EXPECT_TRUE(animator->GetBool("Appear"));
    animator->SetBool("Blink", false);
    world.Tick();  // back to Idle
    world.Tick();  // and the latched trigger is taken there
    EXPECT_EQ(animator->CurrentStateName(), "Pop");

    animator->SetTrigger("Disappear");
    animator->ResetTrigger("Disappear");
    world.Tick();
    EXPECT_NE(animator->CurrentStateName(), "Gone");
    animator->SetTrigger("Unknown");  // no such parameter: ignored
    animator->SetTrigger("Blink");    // a boolean, not a trigger: ignored
    EXPECT_FALSE(animator->GetBool("Blink"));
}

TEST_F(AnimatorTest, StateLengthIsClipLengthOverSpeed) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "before the first frame, the default state";
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0) << "a state without a clip";
    animator->SetTrigger("Appear");
    world.Tick();
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.5f);
    animator->SetTrigger("Disappear");
    world.Tick();
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.3f);
    EXPECT_FLOAT_EQ(Parse(kController)->States()[2].Length(), 0.5f) << "a one-second clip at speed 2";
}

TEST_F(AnimatorTest, HooksAreToldOnceForEachEntryAndExit) {
    auto pop = std::make_shared<CountingHook>();
    auto blinking = std::make_shared<CountingHook>();
    animator->AddStateHook("Pop", pop);
    animator->AddStateHook("Blinking", blinking);

    animator->SetTrigger("Appear");
    world.RunFrames(30);  // Pop plays to its end and goes back to Idle
    EXPECT_EQ(pop->enters, 1);
    EXPECT_EQ(pop->exits, 1);
    EXPECT_EQ(pop->lengths, std::vector<float>{0.5f});

    animator->SetBool("Blink", true);
    world.RunFrames(60);  // the looping state runs four times round without being entered again
    EXPECT_EQ(blinking->enters, 1);
    EXPECT_EQ(blinking->exits, 0);
    EXPECT_EQ(blinking->lengths, std::vector<float>{0.5f});

    // A trigger from any state that leads back into the current state re-enters it.
    animator->SetTrigger("Disappear");
    world.Tick();
    EXPECT_EQ(blinking->exits, 1);
    auto gone = std::make_shared<CountingHook>();
    animator->AddStateHook("Gone", gone);
    animator->SetTrigger("Disappear");
    world.Tick();
    EXPECT_EQ(gone->exits, 1);
    EXPECT_EQ(gone->enters, 1);
}

TEST_F(AnimatorTest, HookMaySwapTheControllerWhileTheAnimatorSteps) {
    // Leaving Pop, the hook gives the animator a new controller (the old one's last owner goes) and a
    // trigger.
    struct Swapper : AnimatorStateHook {
        void OnStateExit(Animator& a) override {
            a.SetController(Parse(kController));
            a.SetTrigger("Disappear");
        }
    };
    animator->AddStateHook("Pop", std::make_shared<Swapper>());
    animator->SetTrigger("Appear");
    world.RunFrames(16);  // Pop plays out and is left: the swap happens mid-step
    world.Tick();         // the new controller starts, and takes the trigger set after the swap
    EXPECT_EQ(animator->CurrentStateName(), "Gone");
}

TEST_F(AnimatorTest, BooleanHoldsTheLoopingStateAndItsEffectEndsWithIt) {
    animator->SetBool("Blink", true);
    EXPECT_TRUE(animator->GetBool("Blink"));
    world.Tick();  // Idle entered, then the boolean's transition taken
    ASSERT_EQ(animator->CurrentStateName(), "Blinking");
    world.RunFrames(3);  // 0.2 clip seconds at speed 2: factor 0.8 on the way to 0.5
    EXPECT_NEAR(sprite->GetColor().a, 0.8f * 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1) << "alpha alone is driven";
    world.RunFrames(40);
    EXPECT_EQ(animator->CurrentStateName(), "Blinking");

    // Code changes the alpha while the pulse plays: its value is the new rest.
    sprite->SetColor({1, 0.5f, 0.5f, 0.4f});
    animator->SetBool("Blink", false);
    world.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.4f);
}

TEST_F(AnimatorTest, InactiveOrDisabledAnimatorStandsStillAndIgnoresParameters) {
    struct Case {
        const char* what;
        std::function<void(bool)> switchOn;
    };
    const Case cases[] = {{"object inactive", [&](bool on) { object->SetActive(on); }},
                          {"animator disabled", [&](bool on) { animator->SetEnabled(on); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        animator->SetTrigger("Appear");
        world.RunFrames(3);
        ASSERT_EQ(animator->CurrentStateName(), "Pop");
        const float scale = ScaleX();

        c.switchOn(false);
        EXPECT_FALSE(animator->IsActiveAndEnabled());
        animator->SetTrigger("Disappear");
        animator->SetBool("Blink", true);
        world.RunFrames(20);
        EXPECT_EQ(animator->CurrentStateName(), "Pop");
        EXPECT_FLOAT_EQ(ScaleX(), scale);
        EXPECT_FALSE(animator->GetBool("Blink"));
        EXPECT_FALSE(animator->GetBool("Disappear"));

        // Switched on again, it starts over: rest pose back, default state, nothing latched while off.
        c.switchOn(true);
        EXPECT_FLOAT_EQ(ScaleX(), 2);
        EXPECT_EQ(animator->CurrentStateName(), "Idle");
        world.RunFrames(20);
        EXPECT_EQ(animator->CurrentStateName(), "Idle");
        EXPECT_FLOAT_EQ(ScaleX(), 2);
    }
}

TEST_F(AnimatorTest, RelativeMotionFollowsWhatCodeDoesMeanwhile) {
    const char* bob = R"({"states": [{"name": "Bob", "clip": {"loop": true, "length": 1, "tracks": [
        {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 1]},
                                          {"time": 1, "value": [0, 0]}]},
        {"property": "rotation", "absolute": true, "keys": [{"time": 0, "value": 30}]}]}}]})";
    animator->SetController(Parse(bob));
    object->GetTransform().SetLocalPosition({5, 0, 0});
    for (int frame = 0; frame < 16; ++frame) {
        // A mover pushes it right by 0.1 every frame, reading the animated position.
        Transform& t = object->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + Vec3{0.1f, 0, 0});
        world.Tick();
    }
    // 15 frames after entry: half a second, the top of the bob.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 6.6f, 1e-3) << "no drift from the bobbing";
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 1, 1e-3);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalRotation(), 30);

    // A new controller puts back what the old one drove.
    animator->SetController(Parse(kController));
    world.Tick();
    EXPECT_FLOAT_EQ(object->GetTransform().LocalRotation(), 0);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 0, 1e-3);
}

TEST_F(AnimatorTest, TracksReachChildrenByPathAndSwapSprites) {
    GameObject& face = world.CreateObject("Face", object);
    GameObject& eye = world.CreateObject("Eye", &face);
    auto& eyeSprite = eye.AddComponent<SpriteRenderer>(SpriteAsset{"shapes/circle"});
    GameObject& back = world.CreateObject("Back", object);
    const char* turn = R"({"parameters": [{"name": "Turn", "type": "trigger"}],
      "states": [{"name": "Back"}, {"name": "Turned", "clip": {"tracks": [
        {"target": "Back", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.2, "value": false}]},
        {"target": "Face/Eye", "property": "sprite", "keys": [{"time": 0.2, "value": "shapes/star"}]},
        {"target": "Face/Eye", "property": "tint", "keys": [{"time": 0, "value": "#ff0000"}]},
        {"property": "spriteEnabled", "keys": [{"time": 0, "value": false}]},
        {"target": "Missing", "property": "scale", "keys": [{"time": 0, "value": 3}]}]}}],
      "transitions": [{"from": "Back", "to": "Turned", "trigger": "Turn"},
                      {"from": "Turned", "to": "Back", "trigger": "Turn"}]})";
    animator->SetController(Parse(turn));
    animator->SetTrigger("Turn");
    world.Tick();
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(eyeSprite.Sprite().name, "shapes/circle") << "a sprite key takes effect at its time";
    EXPECT_EQ(eyeSprite.GetColor(), (Color{1, 0, 0, 1}));
    world.RunFrames(7);
    EXPECT_FALSE(back.ActiveSelf());
    EXPECT_EQ(eyeSprite.Sprite().name, "shapes/star");

    animator->SetTrigger("Turn");  // back again: every property the clip drove returns
    world.Tick();
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(eyeSprite.Sprite().name, "shapes/circle");
    EXPECT_EQ(eyeSprite.GetColor(), Color::White());
}

}  // namespace
