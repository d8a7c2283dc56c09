#pragma once
// Runs the world frame by frame: paced at 30 frames per second in a window, as fast as possible headless.
#include <cstdint>
#include <optional>

namespace Engine {
class World;
class Window;
}  // namespace Engine

namespace Mossaria {

struct LoopLimits {
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    bool stats = false;  // print frame timings and peak memory when the loop ends
};

/// Ticks until a limit, Application::Quit, a closed window or a signal. Returns the frames run.
std::int64_t RunLoop(Engine::World& world, Engine::Window* window, const LoopLimits& limits);

/// One "stats:" line of the bytes the engine holds for pictures and sounds, and their peak.
void PrintHeldMemory();

/// SIGINT and SIGTERM ask the loop to stop cleanly (so settings are flushed).
void InstallStopSignals();
/// True once SIGINT or SIGTERM came (the driver's read loop asks too).
bool StopSignalled();

}  // namespace Mossaria
