// A family plugs in by its folder alone: this folder's family.cmake is all the build and the game know of
// it, yet its components, its scene (kept here, in scenes/) and its solver are there, and the robot wins
// the game through the solver the app found.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "app/driver/Driver.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/SceneSystem.h"
#include "game/Families.h"
#include "game/GameRegistration.h"
#include "game/tests/testfamily/TestFamily.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Mossaria;

// The game as main() starts it headless, on a profile of its own.
class TestFamilyTest : public ::testing::Test {
protected:
    TestFamilyTest() {
        profile = std::filesystem::temp_directory_path() /
                  ("mossaria-testfamily-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile);
        options.headless = true;
        options.profileDir = profile.string();
        world.MakeCurrent();
        context.world = &world;
        installed = InstallEngine(context, options);
        driver = std::make_unique<Driver>(context);
        if (!installed) return;
        Quillfin::RegisterGame(world);
        world.LoadSceneNow(Quillfin::FirstScene());
    }
    ~TestFamilyTest() override {
        if (installed) {
            world.NotifyQuit();
            ShutdownEngine(context, options);
        }
        std::filesystem::remove_all(profile);
    }

    std::filesystem::path profile;
    Options options;
    Engine::World world;
    EngineContext context;
    bool installed = false;
    std::unique_ptr<Driver> driver;
};

TEST_F(TestFamilyTest, ItsComponentsSceneAndSolverComeFromItsFolderAndTheRobotWins) {
    ASSERT_TRUE(installed);
    // The families the build found, the shape games among them, plugged in the same way.
    bool listed = false;
    for (const Quillfin::GameFamily& family : Quillfin::GameFamilies())
        listed = listed || std::string(family.name) == "testfamily";
    EXPECT_TRUE(listed);
    const Engine::ComponentRegistry& registry = Engine::SceneSystem::Of(world)->Registry();
    for (const char* type : {"TestFamilyGame", "TestFamilyPearl", "TheRightShapeController", "Shape"})
        EXPECT_TRUE(registry.IsRegistered(type)) << type;
    SolverRegistry solvers;
    RegisterSolvers(solvers);
    for (const char* game : {"TestFamilyGame", "TheRightColor", "TheRightShape", "TheRightSize"})
        EXPECT_TRUE(solvers.Has(game)) << game;

    Robot robot(*driver);
    ASSERT_TRUE(robot.WaitUntil([&] { return robot.Scene() == "MainMenu"; }, 20));
    world.LoadScene("TestFamilyGame");
    ASSERT_TRUE(robot.WaitUntil(
        [&] {
            return robot.Scene() == "TestFamilyGame" && !robot.FindWithComponent("TestFamilyPearl").empty();
        },
        5));
    std::unique_ptr<Solver> solver = solvers.Make("TestFamilyGame");
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->Play(robot, "TestFamilyGame"), "");
    robot.Wait(0.1);
    auto* game = world.FindObjectOfType<Quillfin::Games::TestFamily::TestFamilyGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Won());
}

// The checks a family declares in its family.cmake (this one's, and the shared card model's) are part of
// --check-assets, with nothing central naming them.
TEST(FamilyAssetChecks, TheChecksAFamilyDeclaresRunInCheckAssets) {
    MossariaTest::TempDir assets("mossaria-family-checks");
    std::filesystem::create_directories(assets / "scenes");
    const auto write = [&](const std::string& name, const std::string& objects) {
        std::ofstream(assets / ("scenes/" + name + ".json")) << "{\"objects\": [" << objects << "]}";
    };
    write("LostPearl", R"({"id": "pearl", "name": "Pearl", "components": [{"type": "TestFamilyPearl"}]})");
    write("TwoVariants", R"({"id": "game", "name": "Game", "components": [{"type": "TheRightCardController",
            "fields": {"CardTemplate": "card"}}]},
        {"id": "card", "name": "Card", "components": [{"type": "RightCard"}, {"type": "CoupleCard"}]})");
    const std::filesystem::path previous = Engine::AssetPaths::AssetsDir();
    Engine::AssetPaths::SetAssetsDir(assets.Path());
    Engine::AssetCheck::Reset();
    // As `mossaria --check-assets` sets it up.
    Engine::World world;
    Engine::SceneSystem& scene = Engine::SceneSystem::Install(world);
    RegisterEngineData(scene.Registry());
    Quillfin::RegisterGame(world);
    const Engine::AssetCheckReport report = Engine::AssetCheck::Run(scene.Registry());
    Engine::AssetCheck::Reset();
    Engine::AssetPaths::SetAssetsDir(previous);

    const auto found = [&](const std::string& file, const std::string& field) {
        for (const Engine::AssetProblem& p : report.problems)
            if (p.file == file && p.field == field) return true;
        return false;
    };
    EXPECT_TRUE(found("scenes/LostPearl.json", "_game"));
    EXPECT_TRUE(found("scenes/TwoVariants.json", "CardTemplate"));
    EXPECT_FALSE(found("scenes/TwoVariants.json", "_game"));
}

}  // namespace
