#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include "app/EngineSetup.h"
#include "app/driver/Driver.h"
#include "engine/core/World.h"
#include "engine/scene/SceneSystem.h"
#include "game/GameRegistration.h"

namespace MossariaFuzz {

namespace {

std::vector<std::filesystem::path>& Scratch() {
    static std::vector<std::filesystem::path> dirs;
    return dirs;
}

void RemoveScratch() {
    std::error_code ec;
    for (const auto& d : Scratch())
        std::filesystem::remove_all(d, ec);
}

}  // namespace

std::filesystem::path ScratchDir(const std::string& purpose) {
    if (Scratch().empty()) std::atexit(RemoveScratch);
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path dir = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                                      ("mossaria-fuzz-" + purpose + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Scratch().push_back(dir);
    return dir;
}

const Engine::ComponentRegistry& GameRegistry() {
    // Kept for the whole process: the registry lives in this world's scene system.
    static Engine::World* world = [] {
        auto* w = new Engine::World;
        Engine::SceneSystem& scene = Engine::SceneSystem::Install(*w);
        Mossaria::RegisterEngineData(scene.Registry());
        Quillfin::RegisterGame(*w);
        return w;
    }();
    return world->GetSystem<Engine::SceneSystem>()->Registry();
}

Mossaria::EngineContext& RunningGame() {
    static Mossaria::EngineContext* context = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto* world = new Engine::World;
        auto* c = new Mossaria::EngineContext;
        c->world = world;
        Mossaria::Options options;
        options.headless = true;
        options.profileDir = ScratchDir("profile").string();
        options.cloudDir = ScratchDir("cloud").string();
        options.galleryDir = ScratchDir("gallery").string();
        if (!Mossaria::InstallEngine(*c, options)) std::abort();
        Quillfin::RegisterGame(*world);
        if (!world->LoadSceneNow(Quillfin::FirstScene())) std::abort();
        return c;
    }();
    return *context;
}

Mossaria::Driver& GameDriver() {
    static Mossaria::Driver* driver = new Mossaria::Driver(RunningGame());
    return *driver;
}

}  // namespace MossariaFuzz
