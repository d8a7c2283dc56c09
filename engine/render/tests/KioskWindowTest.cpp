// A kiosk window stays open whatever the desktop asks: the close button, Alt+F4 and the session's quit all
// arrive as a quit request, which only a window of a normal run obeys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Window.h"

namespace {

TEST(KioskWindow, IgnoresTheCloseRequestThatANormalWindowObeys) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const bool kiosk : {true, false}) {
        Engine::WindowOptions options;
        options.width = 320;
        options.height = 200;
        options.kiosk = kiosk;
        std::string error;
        auto window = Engine::Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(window->PumpEvents());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        EXPECT_EQ(window->PumpEvents(), kiosk) << (kiosk ? "kiosk" : "normal");
    }
}

}  // namespace
