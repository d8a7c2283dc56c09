// mossaria: the game's executable.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/GameLoop.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "app/driver/Driver.h"
#include "app/monkey/Monkey.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/SceneSystem.h"
#include "game/GameRegistration.h"
#include "game/shell/GamesHelper.h"

int main(int argc, char** argv) {
    using namespace Mossaria;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "mossaria: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("mossaria %s\n", Engine::Application::Version().c_str());
        return 0;
    }
    if (options.checkAssets) {
        // The same types the game reads its files with, and nothing else of a run (no window, no profile).
        Engine::World world;
        Engine::SceneSystem& scene = Engine::SceneSystem::Install(world);
        RegisterEngineData(scene.Registry());
        Quillfin::RegisterGame(world);
        return Engine::AssetCheck::PrintReport(Engine::AssetCheck::Run(scene.Registry()));
    }
    // A monkey run is always repeatable: without --seed it draws a seed and prints it.
    const std::uint64_t monkeySeed = options.monkey ? ChooseMonkeySeed(options.seed) : 0;
    if (options.seed) Engine::Random::Seed(*options.seed);
    if (!options.url.empty()) Engine::Application::SetLaunchUrl(options.url);
    Engine::Application::SetKiosk(options.kiosk);
    if (int exitCode = 0; HandOverToRunningGame(options, exitCode)) return exitCode;
    InstallStopSignals();

    Engine::World world;
    EngineContext context;
    context.world = &world;
    if (!InstallEngine(context, options)) return 1;
    Quillfin::RegisterGame(world);
    if (!options.start.empty()) {
        // Opened from the main menu the first time it shows, as a child's tap would.
        auto pending = std::make_shared<std::string>(options.start);
        world.sceneLoaded.push_back([pending](const std::string& scene) {
            if (pending->empty() || scene != "MainMenu") return;
            const std::string game = std::move(*pending);
            pending->clear();
            Quillfin::Utils::GamesHelper::LoadGame(game);
        });
    }
    if (!world.LoadSceneNow(Quillfin::FirstScene())) return 1;
    if (options.drive) {
        // Standard output carries the answers only; the game advances when a command says so.
        Driver driver(context);
        driver.SetStopCheck(StopSignalled);
        driver.RunFd(0, std::cout);
        world.NotifyQuit();
        ShutdownEngine(context, options);
        return 0;
    }
    if (!options.autoplay.empty()) {
        // The robot's lines are the only standard output; the game advances as the robot plays.
        const int code = RunAutoplay(context, options);
        if (options.stats) PrintHeldMemory();
        world.NotifyQuit();
        ShutdownEngine(context, options);
        return code;
    }
    if (options.monkey) {
        const int code = RunMonkey(world, *options.monkey, monkeySeed);
        world.NotifyQuit();
        ShutdownEngine(context, options);
        return code;
    }
    const std::int64_t frames =
        RunLoop(world, context.window.get(), {options.frames, options.seconds, options.stats});
    ShutdownEngine(context, options);
    if (options.headless)
        std::printf("mossaria: ran %lld frames (%.1f s of game time), ended in scene \"%s\"\n",
                    static_cast<long long>(frames), world.GameTime(), world.ActiveSceneName().c_str());
    return 0;
}
