// render_demo: the render module's showcase scene in a window (or headless), for looking at the engine's
// drawing by eye. Options: --headless, --seconds S, --screenshot PATH, --resize WxH (after 1 s), and
// --sheet: instead of the showcase, every sprite of the game's assets/sprites in a labelled grid.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/tests/DemoScene.h"

namespace {
// Every SVG under assets/sprites, fitted into cells with its name below.
void AddSheet(Engine::RenderSystem& render) {
    std::vector<std::string> names;
    const auto root = Engine::AssetPaths::AssetsDir() / "sprites";
    // Names keep their subfolder but lose the extension: ui/star.svg becomes ui/star, which serves
    // as both asset name and label.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.path().extension() == ".svg")
            names.push_back(std::filesystem::relative(e.path(), root).replace_extension().string());
    // Directory iteration has no fixed order; sorting gives the same sheet each time.
    std::sort(names.begin(), names.end());
    // The callback outlives this function, so it holds its own copy of the names; `render` is a
    // reference and must outlive the callback.
    render.AddOverlay(0, [names, &render](Engine::DrawList& d) {
        // Enough columns for every sprite to fit on a 16:10 screen.
        const int cols =
            std::max(4, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(names.size()) * 1.6))));
        const float cw = static_cast<float>(render.ScreenWidth()) / cols;
        const float ch = cw;
        for (size_t i = 0; i < names.size(); ++i) {
            const float x = static_cast<float>(i % cols) * cw, y = static_cast<float>(i / cols) * ch;
            d.FilledRect({x + 2, y + 2, cw - 4, ch - 4}, {1, 1, 1, 0.15f}, 8);
            // Starting 8 pixels down and 36 shorter than the cell, the picture leaves 28 pixels
            // below it for the label.
            d.Image(Engine::SpriteAsset{names[i]}, {x + 8, y + 8, cw - 16, ch - 36});
            Engine::TextStyle s{13, Engine::Color::White()};
            s.vAlign = Engine::VAlign::Bottom;
            d.Text(names[i], {x, y, cw, ch - 6}, s);
        }
    });
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    double seconds = 5;
    std::string screenshot;
    int resizeW = 0, resizeH = 0;
    bool sheet = false;
    // An option with a value takes the next argument too. As the last argument it has none, falls
    // through to the unknown option branch and exits with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (a == "--sheet")
            sheet = true;
        else if (a == "--resize" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &resizeW, &resizeH);
        else {
            std::fprintf(stderr, "render_demo: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // The showcase draws from the render tests' own data, while the sheet keeps the default assets
    // directory.
    if (!sheet)
        Engine::AssetPaths::SetAssetsDir(std::string(MOSSARIA_SOURCE_DIR) + "/engine/render/tests/data");
    Engine::World world;
    std::unique_ptr<Engine::Window> window;
    Engine::RenderSystem* render = nullptr;
    if (headless) {
        render = &world.AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(1280, 800)));
    } else {
        std::string error;
        window = Engine::Window::Open({}, error);
        if (!window) {
            std::fprintf(stderr, "render_demo: no window: %s\n", error.c_str());
            return 1;
        }
        render = &world.AddSystem(std::make_unique<Engine::RenderSystem>(window->Device()));
        Engine::Window* w = window.get();
        render->redrawRequested = [w] { return w->TakeRedrawRequest(); };
    }
    std::printf("render_demo: %s\n", render->Device().Describe().c_str());
    if (sheet)
        AddSheet(*render);
    else
        Engine::Demo::Build(world);
    // A zero, negative or non-numeric --seconds gives no frames, and the loop is skipped.
    const int frames = static_cast<int>(seconds * Engine::World::kFrameRate);
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (window && !window->PumpEvents()) break;
        // The frame index reaches kFrameRate once, after one second's worth of ticks; a shorter
        // run never resizes.
        if (window && i == Engine::World::kFrameRate && resizeW > 0) {
            SDL_Window* sw = SDL_GL_GetCurrentWindow();
            if (!sw) sw = SDL_GetWindowFromID(1);
            if (sw) SDL_SetWindowSize(sw, resizeW, resizeH);
        }
        world.Tick();
        if (window) {
            // The deadline moves on from the last deadline, not from the present time, so a late
            // frame is caught up: after a 40 ms tick the next sleep ends at 66 ms. Headless runs
            // do not wait at all.
            next += std::chrono::milliseconds(33);
            std::this_thread::sleep_until(next);
        }
    }
    std::printf("render_demo: %lld frames drawn of %lld, screen %dx%d\n",
                static_cast<long long>(render->FramesDrawn()), static_cast<long long>(world.FrameCount()),
                render->ScreenWidth(), render->ScreenHeight());
    if (!screenshot.empty() && render->SaveScreenshot(screenshot))
        std::printf("render_demo: wrote %s\n", screenshot.c_str());
    // Locals are destroyed in reverse order, the window before the world that owns the render
    // system, so the device is let go while its window still exists.
    render->ReleaseDevice();
    return 0;
}
