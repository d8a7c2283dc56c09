// SDL mouse and touch to pointer events: finger numbers, the shared number of the mouse and finger 0,
// and injection that matches the device event for event.
#include "engine/input/tests/InputTestSupport.h"

using namespace InputTest;
using Log = std::vector<std::string>;

namespace {

TEST(PointerTranslation, ThreeFingersAreNumberedAndAFourthIsIgnoredUntilItLifts) {
    InputWorld w;
    SdlInputTranslator sdl(w.input, TestScreen);
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 10, 0.1f, 0.1f));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 11, 0.2f, 0.2f));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 12, 0.3f, 0.3f));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 13, 0.4f, 0.4f));  // fourth: ignored
    sdl.Handle(FingerEvent(SDL_FINGERMOTION, 13, 0.5f, 0.5f));
    sdl.Handle(FingerEvent(SDL_FINGERMOTION, 11, 0.25f, 0.2f));
    sdl.Handle(FingerEvent(SDL_FINGERUP, 11, 0.25f, 0.2f));
    sdl.Handle(FingerEvent(SDL_FINGERMOTION, 13, 0.6f, 0.6f));  // still ignored although a number is free
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 14, 0.7f, 0.7f));    // takes the freed number 1
    sdl.Handle(FingerEvent(SDL_FINGERUP, 13, 0.6f, 0.6f));
    sdl.Handle(FingerEvent(SDL_FINGERUP, 12, 0.3f, 0.3f));
    EXPECT_TRUE(w.Take().empty());  // nothing reaches the game before the frame starts
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{
                            "touch0 Began 0 (100,50)",
                            "touch1 Began 1 (200,100)",
                            "touch2 Began 2 (300,150)",
                            "touch1 Moved 1 (250,100)",
                            "touch1 Ended 1 (250,100)",
                            "touch1 Began 1 (700,350)",
                            "touch2 Ended 2 (300,150)",
                        }));
}

TEST(PointerTranslation, TheMouseAndTheFirstFingerShareNumberZeroOnTheirOwnStreams) {
    InputWorld w;
    SdlInputTranslator sdl(w.input, TestScreen);
    sdl.Handle(MouseMotion(10, 10));  // hovering is no pointer
    sdl.Handle(MouseButton(true, 100, 50));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    sdl.Handle(MouseMotion(110, 50));
    sdl.Handle(MouseButton(true, 110, 50, SDL_BUTTON_RIGHT));  // other buttons are not pointers
    sdl.Handle(MouseButton(false, 110, 50));
    sdl.Handle(FingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f));
    // SDL's copies of touches as mouse events are dropped: the finger is reported once.
    sdl.Handle(MouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    sdl.Handle(MouseMotion(6, 6, SDL_TOUCH_MOUSEID));
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{
                            "mouse Began 0 (200,100)",
                            "touch0 Began 0 (500,250)",
                            "mouse Moved 0 (220,100)",
                            "mouse Ended 0 (220,100)",
                            "touch0 Ended 0 (500,250)",
                        }));
}

TEST(PointerTranslation, LosingFocusCancelsEveryPress) {
    InputWorld w;
    SdlInputTranslator sdl(w.input, TestScreen);
    sdl.Handle(MouseButton(true, 100, 50));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 2, 0.2f, 0.2f));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.Handle(focus);
    sdl.Handle(MouseButton(false, 100, 50));                 // the release after the cancel is not reported
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 3, 0.3f, 0.3f));  // numbering starts over
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{
                            "mouse Began 0 (200,100)",
                            "touch0 Began 0 (100,50)",
                            "touch1 Began 1 (200,100)",
                            "mouse Cancelled 0 (200,100)",
                            "touch0 Cancelled 0 (100,50)",
                            "touch1 Cancelled 1 (200,100)",
                            "touch0 Began 0 (300,150)",
                        }));
}

TEST(PointerTranslation, AMouseDraggedOutOfTheWindowEndsItsPress) {
    // SDL keeps reporting a held mouse outside the window; a stroke must not run on beyond the edge.
    InputWorld w;
    SdlInputTranslator sdl(w.input, TestScreen);
    sdl.Handle(MouseButton(true, 100, 50));
    sdl.Handle(MouseMotion(499, 50));
    sdl.Handle(MouseMotion(520, 50));  // beyond the 500-point width
    sdl.Handle(MouseMotion(480, 50));  // back in: still no press
    sdl.Handle(MouseButton(false, 480, 50));
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    sdl.Handle(MouseButton(true, 10, 10));
    sdl.Handle(leave);
    w.world.Tick();
    EXPECT_EQ(w.Take(), (Log{
                            "mouse Began 0 (200,100)",
                            "mouse Moved 0 (998,100)",
                            "mouse Cancelled 0 (998,100)",
                            "mouse Began 0 (20,20)",
                            "mouse Cancelled 0 (20,20)",
                        }));
}

TEST(PointerTranslation, InjectedEventsReachTheGameExactlyAsTheDevicesDo) {
    // The same gesture, once from SDL and once injected, each into its own world.
    InputWorld device, injected;
    SdlInputTranslator sdl(device.input, TestScreen);
    std::vector<PointerEventData> seenDevice, seenInjected;
    device.input.AddPointerObserver([&](const PointerEventData& e) { seenDevice.push_back(e); });
    injected.input.AddPointerObserver([&](const PointerEventData& e) { seenInjected.push_back(e); });
    auto inject = [&](int finger, PointerPhase phase, Vec2 screen, bool mouse) {
        injected.input.Inject({finger, phase, screen, {}, mouse});
    };

    device.world.Tick();
    injected.world.Tick();
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    sdl.Handle(MouseButton(true, 50, 50));
    inject(0, PointerPhase::Began, {500, 250}, false);
    inject(0, PointerPhase::Began, {100, 100}, true);
    device.world.Tick();
    injected.world.Tick();
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 6, 0.1f, 0.9f));
    sdl.Handle(FingerEvent(SDL_FINGERMOTION, 5, 0.6f, 0.5f));
    sdl.Handle(MouseButton(false, 60, 50));
    sdl.Handle(FingerEvent(SDL_FINGERUP, 6, 0.1f, 0.9f));
    inject(1, PointerPhase::Began, {100, 450}, false);
    inject(0, PointerPhase::Moved, {600, 250}, false);
    inject(0, PointerPhase::Ended, {120, 100}, true);
    inject(1, PointerPhase::Ended, {100, 450}, false);
    inject(3, PointerPhase::Began, {1, 1}, false);  // a fourth finger: no device reports one
    device.world.Tick();
    injected.world.Tick();

    EXPECT_EQ(seenDevice.size(), 6u);
    EXPECT_EQ(seenInjected, seenDevice);  // world positions included
    EXPECT_EQ(injected.Take(), device.Take());
}

}  // namespace
