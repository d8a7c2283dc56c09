// Presses reach canvases before the world, the highest sorting order first, and a press that begins on a
// widget keeps all of its events away from the world. Buttons click on a release inside only.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/ui/Button.h"

using namespace Engine;

namespace {

class PointerRoutingTest : public UITest::Fixture {
protected:
    PointerRoutingTest() : probe(world.CreateObject("world").AddComponent<UITest::WorldProbe>()) {}

    Button& CountingButton(GameObject& canvas, Rect r, int& clicks) {
        auto& b = MakeWidget<Button>(canvas, r, "button");
        b.onClick.push_back([&clicks] { ++clicks; });
        return b;
    }

    UITest::WorldProbe& probe;
};

TEST_F(PointerRoutingTest, ButtonClicksOnlyWhenReleasedInside) {
    struct Case {
        const char* what;
        std::vector<std::pair<PointerPhase, Vec2>> events;
        int clicks;
    };
    // The button covers (100, 100) to (400, 300).
    const Case cases[] = {
        {"press and release inside",
         {{PointerPhase::Began, {200, 200}}, {PointerPhase::Ended, {210, 205}}},
         1},
        {"release outside", {{PointerPhase::Began, {200, 200}}, {PointerPhase::Ended, {800, 800}}}, 0},
        {"slide out and back in",
         {{PointerPhase::Began, {200, 200}},
          {PointerPhase::Moved, {900, 900}},
          {PointerPhase::Moved, {300, 250}},
          {PointerPhase::Ended, {300, 250}}},
         1},
        {"cancelled by the system",
         {{PointerPhase::Began, {200, 200}}, {PointerPhase::Cancelled, {200, 200}}},
         0},
        {"press outside, release inside",
         {{PointerPhase::Began, {800, 800}}, {PointerPhase::Ended, {200, 200}}},
         0},
    };
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, {100, 100, 300, 200}, clicks);
    // A listener with its own state keeps it from one click to the next.
    int counted = 0;
    button.onClick.push_back([&counted, n = 0]() mutable { counted = ++n; });
    for (const Case& c : cases) {
        clicks = 0;
        for (auto& [phase, at] : c.events)
            Send(phase, at);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(button.IsPressed()) << c.what;
    }
    EXPECT_EQ(counted, 2);
}

TEST_F(PointerRoutingTest, PressedLookFollowsThePointerAndDisabledButtonsStillBlock) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, {100, 100, 300, 200}, clicks);
    auto* image = button.GetComponent<UIImage>();
    const Color normal = image->DrawColor();

    Press({200, 200});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NE(image->DrawColor(), normal);  // pressed look
    Move({900, 900});
    EXPECT_EQ(image->DrawColor(), normal);  // off the button: no pressed look while held
    Release({900, 900});

    button.SetInteractable(false);
    const Color disabled = image->DrawColor();
    EXPECT_NE(disabled, normal);
    probe.phases.clear();
    Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->DrawColor(), disabled);
    EXPECT_TRUE(probe.phases.empty()) << "a disabled button still covers the world";

    // Hiding a held button ends its press: showing it again shows no pressed look and clicks nothing later.
    button.SetInteractable(true);
    Press({200, 200});
    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    EXPECT_FALSE(button.IsPressed());
    Release({200, 200});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, PressOnAWidgetNeverReachesTheWorld) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    CountingButton(canvas, {100, 100, 300, 200}, clicks);

    Press({200, 200});
    Move({1500, 900});  // dragged off the button, over the bare world
    Release({1500, 900});
    EXPECT_TRUE(probe.phases.empty());

    // Outside every widget the world gets the whole press.
    Press({1500, 900});
    Move({200, 200});  // and keeps it when it slides over a button
    Release({200, 200});
    EXPECT_EQ(probe.phases,
              (std::vector<PointerPhase>{PointerPhase::Began, PointerPhase::Moved, PointerPhase::Ended}));
    EXPECT_EQ(clicks, 0);

    // A panel background takes presses without being a widget; a plain text does not.
    probe.phases.clear();
    MakeRect(canvas, {1000, 0, 400, 400}, "panel").AddComponent<UIImage>();
    MakeRect(canvas, {1500, 0, 400, 400}, "label").AddComponent<UIText>();
    Tap({1100, 100});
    EXPECT_TRUE(probe.phases.empty());
    Tap({1600, 100});
    EXPECT_EQ(probe.phases.size(), 2u);
}

TEST_F(PointerRoutingTest, HigherCanvasOrderIsAskedFirst) {
    auto& low = MakeCanvas(1, "low");
    auto& high = MakeCanvas(2, "high");
    int lowClicks = 0, highClicks = 0;
    CountingButton(low, {100, 100, 300, 200}, lowClicks);
    CountingButton(high, {100, 100, 300, 200}, highClicks);

    Tap({200, 200});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // Raising the other canvas at run time (a menu coming to the front) changes who gets it.
    low.GetComponent<Canvas>()->SetSortingOrder(3);
    Tap({200, 200});
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);

    // Equal orders: the canvas created last is drawn above and asked first.
    low.GetComponent<Canvas>()->SetSortingOrder(2);
    Tap({200, 200});
    EXPECT_EQ(highClicks, 2);

    // A hidden canvas takes nothing.
    high.SetActive(false);
    Tap({200, 200});
    EXPECT_EQ(lowClicks, 2);
}

TEST_F(PointerRoutingTest, WithinACanvasTheWidgetDrawnLastIsOnTop) {
    auto& canvas = MakeCanvas();
    int under = 0, over = 0;
    CountingButton(canvas, {100, 100, 300, 200}, under);
    CountingButton(canvas, {200, 100, 300, 200}, over);
    Tap({250, 150});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // A press on a button's label or icon is a press on the button.
    auto& button = MakeWidget<Button>(canvas, {1000, 600, 300, 200}, "labelled");
    int labelled = 0;
    button.onClick.push_back([&] { ++labelled; });
    MakeRect(button.GetGameObject(), {0, 0, 300, 200}, "icon").AddComponent<UIImage>();
    Tap({1100, 700});
    EXPECT_EQ(labelled, 1);
}

TEST_F(PointerRoutingTest, SmallWidgetsGetAFingerSizedTouchArea) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    // 40x40 reference pixels centred at (520, 520): the touch area is 120x120 around that centre.
    auto& button = CountingButton(canvas, {500, 500, 40, 40}, clicks);
    Tap({575, 520});
    EXPECT_EQ(clicks, 1);
    Tap({590, 520});
    EXPECT_EQ(clicks, 1);

    // The minimum is in reference pixels, so it shrinks with the screen like everything else.
    ui.SetScreenSize({960, 540});
    const Rect hit = button.HitRect();
    EXPECT_NEAR(hit.w, 60, 0.01f);
    EXPECT_NEAR(hit.h, 60, 0.01f);
}

TEST_F(PointerRoutingTest, TwoFingersPressTwoButtons) {
    auto& canvas = MakeCanvas();
    int a = 0, b = 0;
    CountingButton(canvas, {100, 100, 300, 200}, a);
    CountingButton(canvas, {1000, 100, 300, 200}, b);
    Press({200, 200}, 1);
    Press({1100, 200}, 2);
    Release({1100, 200}, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    Release({200, 200}, 1);
    EXPECT_EQ(a, 1);
}

TEST_F(PointerRoutingTest, WidgetDestroyedMidPressKeepsTheRestOfThePressFromTheWorld) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, {100, 100, 300, 200}, clicks);
    Press({200, 200});
    world.Destroy(button.GetGameObject());
    world.Tick();
    Move({250, 250});
    Release({250, 250});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(probe.phases.empty());
}

}  // namespace
