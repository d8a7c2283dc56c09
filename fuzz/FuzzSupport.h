#pragma once
// What the fuzz targets share: the game's component types, a running game, a scratch folder.
#include <filesystem>
#include <string>

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Mossaria {
struct EngineContext;
class Driver;
}  // namespace Mossaria

namespace MossariaFuzz {

/// Every component type the game's files may name (engine modules and game), made once per process.
const Engine::ComponentRegistry& GameRegistry();

/// The game as `mossaria --headless` runs it, in a scratch profile, made once per process and shared by
/// every input (headless, silent, its first scene loaded).
Mossaria::EngineContext& RunningGame();
/// A driver over RunningGame().
Mossaria::Driver& GameDriver();

/// A fresh folder under $TMPDIR for this process, removed at exit.
std::filesystem::path ScratchDir(const std::string& purpose);

}  // namespace MossariaFuzz
