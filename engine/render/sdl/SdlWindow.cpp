/*
 * Opens a desktop window with an SDL renderer and turns its events into engine state. Window::Open
 * starts video, then creates the window, then the renderer, undoing the earlier steps when a later
 * one fails, and wraps the last two in an SdlWindow. That object keeps the window handle while its
 * device takes the renderer, so size queries go to the device. PumpEvents drains the SDL queue
 * into an open flag and a redraw flag and forwards each event to the listeners.
 */
#include <SDL.h>

#include "engine/render/Window.h"
#include "engine/render/sdl/SdlEvents.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace Engine {

namespace {

class SdlWindow final : public Window {
public:
    // The device is given no window to own and no video to quit, so destroying the window stays
    // with this class.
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
            // Key repeats are ignored, or holding F11 would flip the mode back and forth.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat && !_kiosk) {
                const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            // These events can leave stale or missing pixels although the scene itself is
            // unchanged, so a redraw has to be asked for.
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
    // Reading clears the flag, so several events between two calls give one redraw. It starts
    // true, so the first call asks for a frame.
    bool TakeRedrawRequest() override {
        const bool r = _redraw;
        _redraw = false;
        return r;
    }
    int Width() const override { return _device->Width(); }
    int Height() const override { return _device->Height(); }

private:
    bool _kiosk;
    SDL_Window* _window;
    std::unique_ptr<SdlRenderDevice> _device;
    bool _open = true;
    bool _redraw = true;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // SDL reads this hint when a texture is created, so it is set before the renderer exists; "1"
    // means linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen || options.kiosk) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A machine without a usable accelerated driver still gets a window, drawn in software.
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
    return std::make_unique<SdlWindow>(w, r, std::string(info.name ? info.name : "?") + ", window",
                                       options.kiosk);
}

}  // namespace Engine

#if defined(__SANITIZE_ADDRESS__)
// SDL's desktop integration keeps a D-Bus connection that libdbus never frees without SDL_Quit; the leak
// checker would fail every windowed run under the sanitizers for it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
