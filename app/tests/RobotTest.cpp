// The robot child, end to end in one process: start-up, main menu, the menus, a test game won by one tap
// of its solver, the success count before and after through the driver's preferences, and the way home.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "app/tests/RobotGame.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/GameCatalogue.h"

using namespace Mossaria;

namespace {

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

class RobotTest : public RobotTestParts::RobotGameTest {};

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
