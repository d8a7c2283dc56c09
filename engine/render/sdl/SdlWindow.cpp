#include <SDL.h>

#include <algorithm>

#include "engine/render/Window.h"
#include "engine/render/sdl/SdlEvents.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace Engine {

namespace {

// Room left around a window that fits the screen, for its title bar and borders.
constexpr int kScreenMargin = 48;

// The size shrunk, keeping its shape, to fit the usable area of the display the window is on (or the first).
void FitToScreen(SDL_Window* window, int& width, int& height) {
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double room_w = std::max(1, usable.w - kScreenMargin),
                 room_h = std::max(1, usable.h - kScreenMargin);
    const double scale = std::min({1.0, room_w / width, room_h / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* w, SDL_Renderer* r, const std::string& description, bool kiosk)
        : _kiosk(kiosk),
          _window(w),
          _device(std::make_unique<SdlRenderDevice>(r, nullptr, nullptr, false, true, description)) {}
    ~SdlWindow() override {
        // The device goes first (it holds the renderer), then the window.
        _device.reset();
        SDL_DestroyWindow(_window);
        // Video stays up until the process ends: quitting it unloads the GL driver, whose start-up
        // allocations the leak checker then reports as ours.
    }

    bool PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT && !_kiosk) _open = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat && !_kiosk)
                SetFullscreen(!Fullscreen());
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESIZED) NoteResize(e.window);
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN))
                _redraw = true;
            DispatchSdlEvent(e);
        }
        return _open;
    }

    RenderDevice& Device() override { return *_device; }
    bool TakeRedrawRequest() override {
        const bool r = _redraw;
        _redraw = false;
        return r;
    }
    int Width() const override { return _device->Width(); }
    int Height() const override { return _device->Height(); }

    void Resize(int width, int height) override {
        FitToScreen(_window, width, height);
        _given = {width, height};
        if (Fullscreen()) {
            // Taken when full screen ends.
            _windowed = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                         width, height};
            return;
        }
        SDL_SetWindowSize(_window, width, height);
        SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    bool UserSize(int& width, int& height) const override {
        if (!_userSized) return false;
        width = _user.w;
        height = _user.h;
        return true;
    }

    void SetGivenSize(int width, int height) { _given = {width, height}; }

    /// Full screen on the window's display, or back to the window it was.
    void SetFullscreen(bool on) {
        if (on == Fullscreen()) return;
        if (on) {
            SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
            SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
            // Where no window manager answers the full-screen request (X without one, as under Xvfb), SDL
            // reports the screen's size while the window keeps its own: the picture is then drawn for the
            // screen into the smaller window, the scene in a corner and the rest never drawn. Covering the
            // display first makes the window that size either way.
            SDL_Rect display{};
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &display) == 0) {
                SDL_SetWindowBordered(_window, SDL_FALSE);
                SDL_SetWindowPosition(_window, display.x, display.y);
                SDL_SetWindowSize(_window, display.w, display.h);
            }
            SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(_window, 0);
            SDL_SetWindowBordered(_window, SDL_TRUE);
            if (_windowed.w > 0 && _windowed.h > 0) {
                SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
                SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
            }
        }
        _redraw = true;
    }

private:
    bool _kiosk;
    struct Size {
        int w = 0, h = 0;
    };
    bool Fullscreen() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP; }
    // A windowed size other than the one the game gave is the user's; full screen's (or one as large as
    // the whole display, on the way in or out of it) is the screen's.
    void NoteResize(const SDL_WindowEvent& e) {
        if (Fullscreen() || (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED)) return;
        if (e.data1 == _given.w && e.data2 == _given.h) return;
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &display) == 0 &&
            e.data1 == display.w && e.data2 == display.h)
            return;
        _user = {e.data1, e.data2};
        _userSized = true;
    }

    SDL_Window* _window;
    std::unique_ptr<SdlRenderDevice> _device;
    bool _open = true;
    bool _redraw = true;
    SDL_Rect _windowed{};  // where the window was before full screen, in screen units
    Size _given;           // the size the game last gave the window
    Size _user;            // the size the user last gave it by hand
    bool _userSized = false;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Full screen comes after the renderer, by the same way as F11 (see SetFullscreen).
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = std::max(1, options.width), height = std::max(1, options.height);
    FitToScreen(nullptr, width, height);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
    if (!w) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    auto window = std::make_unique<SdlWindow>(w, r, std::string(info.name ? info.name : "?") + ", window",
                                              options.kiosk);
    window->SetGivenSize(width, height);
    if (options.fullscreen || options.kiosk) window->SetFullscreen(true);
    return window;
}

}  // namespace Engine

#if defined(__SANITIZE_ADDRESS__)
// SDL's desktop integration keeps a D-Bus connection that libdbus never frees without SDL_Quit; the leak
// checker would fail every windowed run under the sanitizers for it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
