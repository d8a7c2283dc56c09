#pragma once
// Puts the engine's modules into a World for a run of the game: one place where every module is wired.
#include <memory>

#include "app/Options.h"
#include "engine/render/Window.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Mossaria {

/// Everything a run owns besides the World: the window and each module's services.
struct EngineContext {
    Engine::World* world = nullptr;
    std::unique_ptr<Engine::Window> window;  // null when headless
};

/// Adds every module's system to the world and registers every component type. Returns false (with a
/// message on standard error) when the run cannot start.
bool InstallEngine(EngineContext& context, const Options& options);

/// Called once after the loop ends, before the world goes: flushes what must survive the run.
void ShutdownEngine(EngineContext& context, const Options& options);

}  // namespace Mossaria
