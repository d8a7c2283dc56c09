// Where a pointer event goes: widgets first, then the scene's player and the pressed object; when it goes
// (the next frame's start); and how screen pixels become world positions.
#include "engine/input/tests/InputTestSupport.h"
#include "engine/render/Camera.h"

#include <cmath>

using namespace InputTest;
using Log = std::vector<std::string>;

namespace {

// Logs presses with the world position, where Player logs the screen position. Both write to the
// same log, so a test can check the order between the player's stream and the object's handlers.
class Pressable : public Component {
public:
    Pressable(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}
    void OnPointerDown(const PointerEventData& e) override { _log.push_back(_label + " down " + Where(e)); }
    void OnPointerUp(const PointerEventData& e) override { _log.push_back(_label + " up " + Where(e)); }

private:
    static std::string Where(const PointerEventData& e) {
        char text[48];
        std::snprintf(text, sizeof text, "%d (%.1f,%.1f)", e.finger, e.world.x, e.world.y);
        return text;
    }
    std::vector<std::string>& _log;
    std::string _label;
};

class PointerRouting : public ::testing::Test {
protected:
    // The fallback view: 1280 x 800 pixels, 80 pixels per unit, the origin at the centre.
    static Vec2 Pixels(float x, float y) { return {640 + x * 80, 400 - y * 80}; }
    // Injects a touch, not a mouse event, at a position in world units; the world field stays
    // empty because dispatch recomputes it.
    void Press(int finger, PointerPhase phase, float x, float y) {
        w.input.Inject({finger, phase, Pixels(x, y), {}, false});
    }
    // Makes a 2 x 2 card reaching one unit to each side of its position. Its handlers are labelled
    // by name and index, so "front" with two of them logs as front0 and front1.
    GameObject& Card(const std::string& name, Vec3 at, int handlers = 1) {
        GameObject& o = w.world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<BoxCollider2D>().SetSize({2, 2});
        for (int i = 0; i < handlers; ++i)
            o.AddComponent<Pressable>(w.log, name + std::to_string(i));
        return o;
    }
    InputWorld w;
};

TEST_F(PointerRouting, ThePressGoesToTheNearestObjectAndItsReleaseToTheSameObject) {
    Card("back", {0, 0, 0});
    // Covers x from -0.5 to 1.5 and overlaps "back", which covers -1 to 1. The lower z puts it
    // nearer the viewer, so the press at 0.2 belongs to it alone, and both its handlers hear it.
    Card("front", {0.5f, 0, -1}, 2);
    Press(0, PointerPhase::Began, 0.2f, 0);
    Press(0, PointerPhase::Moved, 5, 0);
    Press(0, PointerPhase::Ended, 5, 0);      // released off the card: it still hears the release
    Press(1, PointerPhase::Began, -0.8f, 0);  // only the back card is there
    Press(1, PointerPhase::Cancelled, -0.8f, 0);
    // At 80 pixels per unit, x = 9 is pixel 640 + 720 = 1360, beyond the 1280 wide screen. The
    // player still hears the press, but no object does.
    Press(2, PointerPhase::Began, 9, 0);  // nothing there
    Press(2, PointerPhase::Ended, 9, 0);
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{
                            "touch0 Began 0 (656,400)",
                            "front0 down 0 (0.2,0.0)",
                            "front1 down 0 (0.2,0.0)",
                            "touch0 Moved 0 (1040,400)",
                            "touch0 Ended 0 (1040,400)",
                            "front0 up 0 (5.0,0.0)",
                            "front1 up 0 (5.0,0.0)",
                            "touch1 Began 1 (576,400)",
                            "back0 down 1 (-0.8,0.0)",
                            "touch1 Cancelled 1 (576,400)",
                            "back0 up 1 (-0.8,0.0)",
                            "touch2 Began 2 (1360,400)",
                            "touch2 Ended 2 (1360,400)",
                        }));
}

// Both pointers carry finger number 0, so the pressed object has to be remembered separately for
// the mouse and for the touch. Both releases happen at the origin, between the cards, so a release
// can only find its card through what was remembered at the press.
TEST_F(PointerRouting, TheMouseAndTheFirstFingerEachReleaseWhatTheyPressed) {
    Card("left", {-3, 0, 0});
    Card("right", {3, 0, 0});
    w.input.Inject({0, PointerPhase::Began, Pixels(-3, 0), {}, true});
    Press(0, PointerPhase::Began, 3, 0);
    w.input.Inject({0, PointerPhase::Ended, Pixels(0, 0), {}, true});
    Press(0, PointerPhase::Ended, 0, 0);
    w.input.Inject({0, PointerPhase::Began, {NAN, 0}, {}, true});  // not a position: dropped
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{"mouse Began 0 (400,400)", "left0 down 0 (-3.0,0.0)", "touch0 Began 0 (880,400)",
                             "right0 down 0 (3.0,0.0)", "mouse Ended 0 (640,400)", "left0 up 0 (0.0,0.0)",
                             "touch0 Ended 0 (640,400)", "right0 up 0 (0.0,0.0)"}));
}

TEST_F(PointerRouting, AWidgetThatTakesAPressKeepsTheWholePressFromTheWorld) {
    Card("card", {0, 0, 0});
    Log widgets;
    // The answer follows the position for every event, so it is false for the bar's Moved and
    // Ended at y = 400 and true for the world's Moved at y = 50. Neither changes who owns the
    // press, since only the answer to a Began counts.
    w.input.AddPointerInterceptor(0, [&](const PointerEventData& e) {
        widgets.push_back(Describe("low", e));
        return e.screen.y < 100;  // a bar along the top of the screen
    });
    // Order 10 is asked before order 0. Having refused the bar's Began, it hears nothing more of
    // that press.
    const auto high = w.input.AddPointerInterceptor(10, [&](const PointerEventData& e) {
        widgets.push_back(Describe("high", e));
        return false;
    });
    w.input.Inject({0, PointerPhase::Began, {640, 50}, {}, false});   // on the bar
    w.input.Inject({0, PointerPhase::Moved, {640, 400}, {}, false});  // slides over the card: still the bar's
    w.input.Inject({0, PointerPhase::Ended, {640, 400}, {}, false});
    w.input.Inject(
        {1, PointerPhase::Began, {640, 400}, {}, false});  // on the card: asked, refused, the world's
    w.input.Inject({1, PointerPhase::Moved, {640, 50}, {}, false});  // over the bar: the bar cannot take it
    w.input.Inject({1, PointerPhase::Ended, {640, 400}, {}, false});
    w.world.Tick();
    // The bar's press goes to the bar alone; the world's press is shown to both, then the world has it.
    EXPECT_EQ(widgets, (Log{"high Began 0 (640,50)", "low Began 0 (640,50)", "low Moved 0 (640,400)",
                            "low Ended 0 (640,400)", "high Began 1 (640,400)", "low Began 1 (640,400)",
                            "high Moved 1 (640,50)", "low Moved 1 (640,50)", "high Ended 1 (640,400)",
                            "low Ended 1 (640,400)"}));
    EXPECT_EQ(w.Take(), (Log{"touch1 Began 1 (640,400)", "card0 down 1 (0.0,0.0)", "touch1 Moved 1 (640,50)",
                             "touch1 Ended 1 (640,400)", "card0 up 1 (0.0,0.0)"}));

    // Once removed, the higher interceptor no longer hears even a Began; the lower one is still
    // asked.
    w.input.Remove(high);
    widgets.clear();
    w.input.Inject({2, PointerPhase::Began, {640, 400}, {}, false});
    w.world.Tick();
    EXPECT_EQ(widgets, (Log{"low Began 2 (640,400)"}));
}

TEST_F(PointerRouting, EventsWaitForTheNextFrameAndThoseMadeDuringDispatchForTheOneAfter) {
    // Answers its first Began by injecting an Ended from inside the dispatch. The counter limits
    // this to one reply and later shows that the Began was delivered just once.
    struct Echo : Component, TouchPlayerBinding {
        int began = 0;
        void OnTouch0Interaction(const PointerEventData& e) override {
            if (e.phase == PointerPhase::Began && began++ == 0)
                InputSystem::Current()->Inject({0, PointerPhase::Ended, e.screen, {}, false});
        }
    };
    Echo& echo = w.world.CreateObject("echo").AddComponent<Echo>();
    w.world.Tick();
    w.input.Inject({0, PointerPhase::Began, {1, 2}, {}, false});
    // Injecting alone calls nobody; the event waits in the queue for the next Tick.
    EXPECT_TRUE(w.Take().empty());
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{"touch0 Began 0 (1,2)"}));
    // The echoed Ended appears only now, because the previous Tick did not dispatch what was
    // queued while it was dispatching.
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{"touch0 Ended 0 (1,2)"}));
    EXPECT_EQ(echo.began, 1);
}

TEST_F(PointerRouting, APlayerThatIsDisabledHearsNothing) {
    w.world.Find("player")->GetComponent<Player>()->SetEnabled(false);
    w.input.Inject({0, PointerPhase::Began, {1, 2}, {}, true});
    w.world.Tick();
    EXPECT_TRUE(w.Take().empty());
}

TEST_F(PointerRouting, ScreenToWorldGoesThroughTheMainCamera) {
    // The fallback view is 10 units high, so 500 pixels give 50 per unit. Pixel (550,200) is 50
    // right of and 50 above the centre (500,250); screen y grows downwards and world y upwards,
    // hence (1,1).
    w.input.SetScreenSize(1000, 500);
    EXPECT_EQ(w.input.ScreenToWorld({500, 250}), Vec3(0, 0, 0));
    EXPECT_EQ(w.input.ScreenToWorld({550, 200}), Vec3(1, 1, 0));  // 50 pixels per unit

    GameObject& eye = w.world.CreateObject("camera");
    eye.GetTransform().SetPosition({10, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    // The middle of the camera's own pixel size must map to the camera's x and y whatever that
    // size is. Depth is 0, not the camera's -10.
    const Vec2 centre{static_cast<float>(camera.PixelWidth()) / 2,
                      static_cast<float>(camera.PixelHeight()) / 2};
    const Vec3 world = w.input.ScreenToWorld(centre);
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 0, 1e-4);
    EXPECT_EQ(world.z, 0);
}

TEST(TextInput, TextArrivesOnlyWhileOnAndInOrderWithTheKeys) {
    InputWorld w;
    SdlInputTranslator sdl(w.input, TestScreen);
    Log typed;
    std::vector<bool> switched;
    w.input.SetTextInputSwitch([&](bool on) { switched.push_back(on); });
    w.input.AddTextListener([&](const std::string& t) { typed.push_back("text " + t); });
    // Keys and text write to one list, so the final comparison also checks the order between the
    // two kinds.
    w.input.AddKeyListener([&](Key k) {
        typed.push_back(k == Key::Enter ? "enter" : k == Key::Backspace ? "back" : "escape");
    });

    w.input.InjectText("lost");  // text entry is off: a keyboard would send nothing
    w.input.StartTextInput();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    sdl.Handle(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    // The same event is reused with the repeat flag set: Backspace gets through, while Enter has
    // to wait until the flag is cleared.
    key.key.repeat = 1;
    sdl.Handle(key);
    key.key.keysym.sym = SDLK_RETURN;
    sdl.Handle(key);  // a held Enter repeats nothing
    key.key.repeat = 0;
    sdl.Handle(key);
    w.input.InjectText("a");
    w.input.InjectKey(Key::Escape);
    // Text and keys are queued like pointer events, so no listener has run before the Tick.
    EXPECT_TRUE(typed.empty());
    w.world.Tick();
    EXPECT_EQ(typed, (Log{"text é", "back", "enter", "text a", "escape"}));
    w.input.StopTextInput();
    // Three calls for one start and one stop: the leading false comes before entry is turned on,
    // so a newly set switch is told the current state.
    EXPECT_EQ(switched, (std::vector<bool>{false, true, false}));
}

}  // namespace
