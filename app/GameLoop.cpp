#include "app/GameLoop.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/HeldBytes.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace Mossaria {

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) {
    g_stopSignal = 1;
}

float Percentile(std::vector<float> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t i =
        std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

void PrintStats(std::int64_t frames, const std::vector<float>& tickMs, const Engine::RenderSystem* render) {
    std::vector<float> renderMs, updateMs;
    std::int64_t drawn = 0;
    if (render) {
        renderMs = render->FrameTimes();
        drawn = render->FramesDrawn();
    }
    // A tick includes the render system's EndFrame; the rest of it is the update. The render system keeps
    // only its latest frames' times: they belong to the latest ticks.
    if (renderMs.empty()) {
        updateMs = tickMs;
    } else {
        const size_t n = std::min(tickMs.size(), renderMs.size());
        const size_t t0 = tickMs.size() - n, r0 = renderMs.size() - n;
        for (size_t i = 0; i < n; ++i)
            updateMs.push_back(std::max(0.0f, tickMs[t0 + i] - renderMs[r0 + i]));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("stats: %lld frames run, %lld drawn\n", static_cast<long long>(frames),
                static_cast<long long>(drawn));
    std::printf("stats: update %.2f ms median, %.2f ms p99; render %.2f ms median, %.2f ms p99 per frame\n",
                Percentile(updateMs, 0.5), Percentile(updateMs, 0.99), Percentile(renderMs, 0.5),
                Percentile(renderMs, 0.99));
    std::printf("stats: peak memory %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    PrintHeldMemory();
}
}  // namespace

void PrintHeldMemory() {
    std::printf("stats: engine holds %s\n", Engine::HeldBytes::Describe().c_str());
}

void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled() {
    return g_stopSignal != 0;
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
    std::vector<float> tickMs;
    std::int64_t ran = 0;
    auto next = Clock::now();
    while (maxFrames < 0 || ran < maxFrames) {
        if (g_stopSignal || Engine::Application::IsQuitRequested()) break;
        if (window && !window->PumpEvents()) break;
        // The render system draws and presents in the frame's EndFrame, and skips a frame that would show
        // the same picture as the last one, so a still screen costs only the update.
        const auto start = Clock::now();
        world.Tick();
        if (limits.stats)
            tickMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
        ++ran;
        if (window) {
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
    if (limits.stats) PrintStats(ran, tickMs, world.GetSystem<Engine::RenderSystem>());
    return ran;
}

}  // namespace Mossaria
