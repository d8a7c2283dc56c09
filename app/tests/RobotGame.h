#pragma once
// The game as main() starts it headless, with a profile of its own and a test game from app/tests/scenes in
// place of one of the catalogue's games (a code-built scene comes before the scene files); the robot
// plays it through the menus as it plays any game.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/EngineSetup.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "app/driver/Driver.h"
#include "app/tests/RobotTestParts.h"
#include "engine/core/World.h"
#include "engine/scene/SceneSystem.h"
#include "game/GameRegistration.h"

namespace RobotTestParts {

class RobotGameTest : public ::testing::Test {
protected:
    static constexpr const char* kGame = "TheRightColor";

    RobotGameTest() {
        profile = std::filesystem::temp_directory_path() /
                  ("mossaria-robot-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile);
        options.headless = true;
        options.profileDir = profile.string();
        world.MakeCurrent();
        context.world = &world;
        installed = InstallEngine(context, options);
        driver = std::make_unique<Mossaria::Driver>(context);
        if (!installed) return;
        Quillfin::RegisterGame(world);
        Register(Engine::SceneSystem::Of(world)->Registry());
        // Read when the robot opens the game, so a test picks its scene before it plays.
        world.RegisterScene(kGame, [this](Engine::World&) {
            std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "scenes" / sceneFile);
            std::stringstream text;
            text << file.rdbuf();
            if (text.str().empty()) ADD_FAILURE() << "no test scene " << sceneFile;
            Engine::AssetProblems problems;
            Engine::SceneSystem::Of(world)->Loader().LoadText(text.str(), sceneFile, problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        world.LoadSceneNow(Quillfin::FirstScene());
    }
    ~RobotGameTest() override {
        if (installed) {
            world.NotifyQuit();
            ShutdownEngine(context, options);
        }
        std::filesystem::remove_all(profile);
    }

    // Runs the robot over `list`; returns the exit code, the lines in `out`.
    int Play(const std::string& list, std::string& out) {
        Mossaria::Robot robot(*driver);
        Mossaria::Autoplay autoplay(robot, solvers);
        std::string error;
        const auto games = autoplay.GamesFor(list, error);
        EXPECT_EQ(error, "");
        std::ostringstream lines;
        const int code = autoplay.Run(games, lines);
        out = lines.str();
        return code;
    }

    std::string sceneFile = "RobotTestGame.json";
    std::filesystem::path profile;
    Mossaria::Options options;
    Engine::World world;
    Mossaria::EngineContext context;
    bool installed = false;
    Mossaria::SolverRegistry solvers;
    std::unique_ptr<Mossaria::Driver> driver;  // made once the world is in the context
};

}  // namespace RobotTestParts
