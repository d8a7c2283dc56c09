// The headless device: SDL's offscreen video driver with the OpenGL renderer (EGL, no display), or SDL's
// software renderer on a memory surface where that is not available.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace Engine {

namespace {

std::unique_ptr<RenderDevice> SoftwareDevice(int width, int height) {
    // ARGB8888, as the rasters are: SDL has fast blending and scaling blitters onto it, while onto RGBA32 it
    // falls back to its slow per-pixel blitter (several times the cost of a frame).
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "render: no %dx%d surface: %s\n", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        std::fprintf(stderr, "render: no software renderer: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto device = std::make_unique<SdlRenderDevice>(r, surface, nullptr, false, false, "software, surface");
    device->SetDrawOnlyWhenRead(true);
    return device;
}

// GL windows and renderers kept for the process, one per size: making a GL context costs 50-100 ms and
// loads Mesa's driver again, so tests and benchmarks that make many devices reuse them. (Resizing a kept one
// does not resize the offscreen driver's surface, hence one per size.)
struct Pooled {
    int width, height;
    SDL_Window* window;
    SDL_Renderer* renderer;
};
std::vector<Pooled>& Pool() {
    static std::vector<Pooled> pool;
    return pool;
}

std::unique_ptr<RenderDevice> Wrap(SDL_Window* w, SDL_Renderer* r, int width, int height) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    auto device = std::make_unique<SdlRenderDevice>(r, nullptr, w, false, true,
                                                    std::string(info.name ? info.name : "?") + ", offscreen");
    device->SetFlushOnPresent(true);
    device->SetDrawOnlyWhenRead(true);
    device->SetRelease([width, height](SDL_Renderer* renderer, SDL_Window* window) {
        Pool().push_back({width, height, window, renderer});
    });
    return device;
}

std::unique_ptr<RenderDevice> OffscreenGlDevice(int width, int height) {
    auto& pool = Pool();
    for (auto it = pool.begin(); it != pool.end(); ++it)
        if (it->width == width && it->height == height) {
            const Pooled p = *it;
            pool.erase(it);
            return Wrap(p.window, p.renderer, width, height);
        }
    // The offscreen driver needs no display; it must be chosen before video starts.
    // The variable is put back afterwards so that programs we start (the URL opener) do not inherit it.
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    if (!SDL_WasInit(SDL_INIT_VIDEO)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (started != 0) return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") != 0) {
        // Video already runs on a real display (a test under X): use the software path instead.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* w = SDL_CreateWindow("mossaria", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* r =
        w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    if (!r) {
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Video stays up for the process: quitting it would unload Mesa's driver.
    return Wrap(w, r, width, height);
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height, bool software) {
    // Linear filtering keeps scaled sprites smooth; set before any texture exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // MOSSARIA_RENDER=software picks the fallback on purpose (comparisons, machines with broken GL).
    const char* force = std::getenv("MOSSARIA_RENDER");
    if (force && std::strcmp(force, "software") == 0) software = true;
    if (!software)
        if (auto gl = OffscreenGlDevice(width, height)) return gl;
    return SoftwareDevice(width, height);
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
    if (image.Empty() || (image.channels != 3 && image.channels != 4)) {
        if (error) *error = "empty image";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, image.channels * 8,
        image.width * image.channels, image.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace Engine
