// The robot child, end to end in one process: start-up, main menu, the menus, a test game won by one tap
// of its solver, the success count before and after through the driver's preferences, and the way home.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "app/EngineSetup.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneSystem.h"
#include "game/GameRegistration.h"
#include "game/data/GameCatalogue.h"
#include "game/games/commons/GameController.h"

using namespace Mossaria;

namespace {

// The test game: its one step is a tap on the pearl, which wins it.
class RobotTestGame : public Quillfin::Games::Commons::GameController {
public:
    void Next() override { EndGame(); }
};

class RobotTestPearl : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEventData&) override {
        if (Engine::GameObject* game = _game.Get())
            if (auto* controller = game->GetComponent<RobotTestGame>()) controller->Next();
    }
    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_game", _game); }

private:
    Engine::Ref<Engine::GameObject> _game;
};

// Looks for the pearl as a child would and taps it; `where` moves the tap off it (a miss).
class PearlSolver : public Solver {
public:
    explicit PearlSolver(Engine::Vec3 miss = {}) : _miss(miss) {}
    std::string Play(Robot& robot, const std::string&) override {
        auto pearls = robot.FindWithComponent("RobotTestPearl");
        if (pearls.empty()) return "no pearl on screen";
        const Engine::Vec3 at = pearls[0]->GetTransform().Position();
        if (!robot.TapWorld({at.x + _miss.x, at.y + _miss.y, 0})) return "the tap failed";
        return {};
    }

private:
    Engine::Vec3 _miss;
};

class GivingUpSolver : public Solver {
public:
    std::string Play(Robot&, const std::string&) override { return "too hard"; }
};

// The game as main() starts it headless, with a profile of its own and the test game in place of one of
// the catalogue's games (a code-built scene comes before the scene files).
class RobotTest : public ::testing::Test {
protected:
    static constexpr const char* kGame = "TheRightColor";

    RobotTest() {
        profile = std::filesystem::temp_directory_path() /
                  ("mossaria-robot-" + std::to_string(::getpid()) + "-" +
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
        Engine::ComponentRegistry& registry = Engine::SceneSystem::Of(world)->Registry();
        registry.Register<RobotTestGame>("RobotTestGame");
        registry.Register<RobotTestPearl>("RobotTestPearl");
        std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "scenes" / "RobotTestGame.json");
        std::stringstream text;
        text << file.rdbuf();
        world.RegisterScene(kGame, [this, scene = text.str()](Engine::World&) {
            Engine::AssetProblems problems;
            Engine::SceneSystem::Of(world)->Loader().LoadText(scene, "RobotTestGame.json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        world.LoadSceneNow(Quillfin::FirstScene());
    }
    ~RobotTest() override {
        if (installed) {
            world.NotifyQuit();
            ShutdownEngine(context, options);
        }
        std::filesystem::remove_all(profile);
    }

    // Runs the robot over `list`; returns the exit code, the lines in `out`.
    int Play(const std::string& list, std::string& out) {
        Robot robot(*driver);
        Autoplay autoplay(robot, solvers);
        std::string error;
        const auto games = autoplay.GamesFor(list, error);
        EXPECT_EQ(error, "");
        std::ostringstream lines;
        const int code = autoplay.Run(games, lines);
        out = lines.str();
        return code;
    }

    std::filesystem::path profile;
    Options options;
    Engine::World world;
    EngineContext context;
    bool installed = false;
    SolverRegistry solvers;
    std::unique_ptr<Driver> driver;  // made once the world is in the context
};

struct RobotCase {
    const char* label;
    std::function<std::unique_ptr<Solver>()> solver;  // null: no solver for the game
    std::string list;
    int exitCode;
    std::vector<std::string> lines;  // regular expressions, one per game
    int successes;                   // stored for the test game at the end
};

void PrintTo(const RobotCase& c, std::ostream* os) {
    *os << c.label;
}

class RobotCases : public RobotTest, public ::testing::WithParamInterface<RobotCase> {};

TEST_P(RobotCases, PlaysPrintsOneLinePerGameAndGoesBackHome) {
    ASSERT_TRUE(installed);
    const RobotCase& c = GetParam();
    if (c.solver) solvers.Add(kGame, c.solver);
    std::string out;
    EXPECT_EQ(Play(c.list, out), c.exitCode) << out;
    std::istringstream lines(out);
    std::string line;
    size_t n = 0;
    for (; std::getline(lines, line); ++n) {
        ASSERT_LT(n, c.lines.size()) << out;
        EXPECT_TRUE(std::regex_match(line, std::regex(c.lines[n]))) << line;
    }
    EXPECT_EQ(n, c.lines.size()) << out;
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Engine::PreferenceStore::Current()->GetInt(std::string(kGame) + "-successes", 0), c.successes);
}

INSTANTIATE_TEST_SUITE_P(
    Robot, RobotCases,
    ::testing::Values(
        // Two plays in a row: each reads the count before and after, and the second starts where the first
        // ended, from the main menu again.
        RobotCase{"wins",
                  [] { return std::make_unique<PearlSolver>(); },
                  "TheRightColor,TheRightColor",
                  0,
                  {R"(TheRightColor won in \d+\.\d s, successes 0 -> 1)",
                   R"(TheRightColor won in \d+\.\d s, successes 1 -> 2)"},
                  2},
        RobotCase{"noSolver",
                  nullptr,
                  "TheRightColor,TheRightSize",
                  1,
                  {"TheRightColor not won: no solver for TheRightColor",
                   "TheRightSize not won: no solver for TheRightSize"},
                  0},
        RobotCase{"miss",
                  [] {
                      return std::make_unique<PearlSolver>(Engine::Vec3{3, 3, 0});
                  },
                  "TheRightColor",
                  1,
                  {R"(TheRightColor not won: the last move did not win \(successes stayed 0\))"},
                  0},
        RobotCase{"givesUp",
                  [] { return std::make_unique<GivingUpSolver>(); },
                  "TheRightColor",
                  1,
                  {"TheRightColor not won: too hard"},
                  0}),
    [](const ::testing::TestParamInfo<RobotCase>& param) { return std::string(param.param.label); });

TEST_F(RobotTest, ListsAreGamesInOrderAndUnknownIdsAreRefused) {
    ASSERT_TRUE(installed);
    solvers.Add(kGame, [] { return std::make_unique<PearlSolver>(); });
    Robot robot(*driver);
    Autoplay autoplay(robot, solvers);
    std::string error;
    EXPECT_EQ(autoplay.GamesFor("solved", error), std::vector<std::string>{kGame});
    EXPECT_EQ(autoplay.GamesFor(" TheRightSize , TheRightColor ", error),
              (std::vector<std::string>{"TheRightSize", "TheRightColor"}));
    EXPECT_EQ(autoplay.GamesFor("all", error).size(), Quillfin::Data::GameCatalogue::Build().Size());
    EXPECT_EQ(error, "");
    EXPECT_TRUE(autoplay.GamesFor("TheRightColor,NoSuchGame", error).empty());
    EXPECT_NE(error.find("NoSuchGame"), std::string::npos);
    EXPECT_EQ(Autoplay::MenuPath(kGame), std::vector<std::string>{"ShapesMenu"});
    EXPECT_TRUE(Autoplay::MenuPath("NoSuchGame").empty());
}

}  // namespace
