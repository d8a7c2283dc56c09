#pragma once
// The game as `mossaria --headless --autoplay` runs it, in one process, for measuring what a long session
// holds: a profile of its own, the real scenes, the robot child and the families' solvers.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "app/driver/Driver.h"
#include "engine/core/HeldBytes.h"
#include "engine/core/World.h"
#include "game/GameRegistration.h"

namespace Mossaria {

class PlaySession {
public:
    explicit PlaySession(const std::string& name)
        : _profile(std::filesystem::temp_directory_path() /
                   ("mossaria-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_profile);
        _options.headless = true;
        _options.profileDir = _profile.string();
        _world.MakeCurrent();
        _context.world = &_world;
        _installed = InstallEngine(_context, _options);
        if (!_installed) return;
        Quillfin::RegisterGame(_world);
        RegisterSolvers(_solvers);
        _driver = std::make_unique<Driver>(_context);
        _robot = std::make_unique<Robot>(*_driver);
        _autoplay = std::make_unique<Autoplay>(*_robot, _solvers);
        _installed = _world.LoadSceneNow(Quillfin::FirstScene());
    }
    ~PlaySession() {
        if (_installed) {
            _world.NotifyQuit();
            ShutdownEngine(_context, _options);
        }
        std::error_code ec;
        std::filesystem::remove_all(_profile, ec);
    }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    bool Installed() const { return _installed; }
    Robot& Child() { return *_robot; }
    Engine::World& World() { return _world; }

    /// Plays the game once from wherever the game is, back to the main menu; the robot's line.
    std::string Play(const std::string& gameId) { return _autoplay->PlayOne(gameId); }

    /// On the main menu, once what the last screen left behind has been let go (a little over a second):
    /// the bytes the engine holds there.
    std::int64_t HeldOnMainMenu() {
        _robot->WaitUntil([&] { return _world.ActiveSceneName() == "MainMenu"; }, Autoplay::kStepTimeout);
        _robot->Wait(2);
        return Engine::HeldBytes::Total();
    }

private:
    std::filesystem::path _profile;
    Options _options;
    Engine::World _world;
    EngineContext _context;
    bool _installed = false;
    SolverRegistry _solvers;
    std::unique_ptr<Driver> _driver;
    std::unique_ptr<Robot> _robot;
    std::unique_ptr<Autoplay> _autoplay;
};

}  // namespace Mossaria
