#include "app/GameLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"

namespace Mossaria {

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) {
    g_stopSignal = 1;
}
}  // namespace

void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

std::int64_t RunLoop(Engine::World& world, Engine::Window* window, const LoopLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const auto frameDuration = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Engine::World::kFrameDuration));
    std::int64_t maxFrames = -1;
    if (limits.frames) maxFrames = *limits.frames;
    if (limits.seconds) {
        const auto bySeconds = static_cast<std::int64_t>(*limits.seconds * Engine::World::kFrameRate + 0.5);
        maxFrames = maxFrames < 0 ? bySeconds : std::min(maxFrames, bySeconds);
    }
    std::int64_t ran = 0;
    auto next = Clock::now();
    while (maxFrames < 0 || ran < maxFrames) {
        if (g_stopSignal || Engine::Application::IsQuitRequested()) break;
        if (window && !window->PumpEvents()) break;
        world.Tick();
        ++ran;
        if (window) {
            window->Present();
            // Pace to 30 frames per second; a late frame resets the schedule instead of rushing.
            next += frameDuration;
            const auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
    }
    world.NotifyQuit();
    return ran;
}

}  // namespace Mossaria
