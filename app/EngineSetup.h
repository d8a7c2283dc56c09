#pragma once
// Puts the engine's modules into a World for a run of the game: one place where every module is wired.
#include <memory>

#include "app/Options.h"
#include "engine/render/Window.h"

namespace Engine {
class ComponentRegistry;
class World;
class PlatformServices;
}  // namespace Engine

namespace Mossaria {

/// Everything a run owns besides the World: the window and each module's services.
struct EngineContext {
    Engine::World* world = nullptr;
    std::unique_ptr<Engine::Window> window;  // null when headless
    std::shared_ptr<Engine::PlatformServices> platform;  // preferences, strings, cloud, gallery, review, links
};

/// Adds every module's system to the world and registers every component type. Returns false (with a
/// message on standard error) when the run cannot start.
bool InstallEngine(EngineContext& context, const Options& options);

/// A start with --url while a game runs with the same profile hands the link to that game. True when this
/// start must end now, with `exitCode` (0 once the running game took the link).
bool HandOverToRunningGame(const Options& options, int& exitCode);

/// Registers every module's component types and action methods, and each module's checks of its data
/// files (Engine::AssetCheck). InstallEngine calls it, and so does --check-assets.
void RegisterEngineData(Engine::ComponentRegistry& registry);

/// Called once after the loop ends, before the world goes: flushes what must survive the run.
void ShutdownEngine(EngineContext& context, const Options& options);

}  // namespace Mossaria
