#include "app/EngineSetup.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace Mossaria {

// Each module wires itself in its own section below, in the order of the engine's layers.

bool InstallEngine(EngineContext& context, const Options& options) {
    // --- render: the window (absent when headless) ---------------------------------------------
    if (!options.headless) {
        std::string error;
        Engine::WindowOptions wo;
        wo.fullscreen = options.fullscreen;
        context.window = Engine::Window::Open(wo, error);
        if (!context.window) {
            std::fprintf(stderr,
                         "mossaria: no window could be opened (%s).\n"
                         "Run with --headless to play without a display, or under xvfb-run.\n",
                         error.c_str());
            return false;
        }
        auto& render = context.world->AddSystem(std::make_unique<Engine::RenderSystem>(context.window->Device()));
        Engine::Window* window = context.window.get();
        render.redrawRequested = [window] { return window->TakeRedrawRequest(); };
    } else {
        // Headless runs draw the very same frames into an image (for --screenshot and tests).
        auto device = Engine::RenderDevice::CreateHeadless(1280, 800);
        if (!device) {
            std::fprintf(stderr, "mossaria: no headless renderer could be made\n");
            return false;
        }
        context.world->AddSystem(std::make_unique<Engine::RenderSystem>(std::move(device)));
    }
    // --- scene ---------------------------------------------------------------------------------
    // --- anim ----------------------------------------------------------------------------------
    // --- physics -------------------------------------------------------------------------------
    // --- input ---------------------------------------------------------------------------------
    // --- ui ------------------------------------------------------------------------------------
    // --- audio ---------------------------------------------------------------------------------
    // --- platform ------------------------------------------------------------------------------
    (void)context.world;
    return true;
}

void ShutdownEngine(EngineContext& context, const Options& options) {
    // --- render: the last frame as PNG ---------------------------------------------------------
    if (auto* render = context.world->GetSystem<Engine::RenderSystem>()) {
        if (!options.screenshot.empty() && render->SaveScreenshot(options.screenshot))
            std::printf("mossaria: screenshot written to %s\n", options.screenshot.c_str());
        // The window goes before the world: nothing may draw with its renderer after this.
        render->ReleaseDevice();
    }
    // --- platform: flush the preference store --------------------------------------------------
    (void)context;
    (void)options;
}

}  // namespace Mossaria
