#include <SDL.h>

#include "engine/render/Window.h"

namespace Engine {

namespace {

// The colour of open water, shown until a scene draws over it.
constexpr Uint8 kSeaR = 0x1f, kSeaG = 0x6f, kSeaB = 0xb5;

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* w, SDL_Renderer* r) : _window(w), _renderer(r) {}
    ~SdlWindow() override {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) _open = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
                const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
        }
        return _open;
    }

    void Present() override {
        SDL_SetRenderDrawColor(_renderer, kSeaR, kSeaG, kSeaB, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
    }

    int Width() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return w;
    }
    int Height() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return h;
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _open = true;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(w, r);
}

}  // namespace Engine
