#include "app/EngineSetup.h"

#include <cstdio>

#include "engine/core/World.h"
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
    // --- platform: flush the preference store --------------------------------------------------
    (void)context;
    (void)options;
}

}  // namespace Mossaria
