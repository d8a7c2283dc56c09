// The robot's hands and ears, each used by a solver that wins a test game through the menus, and beside it
// a solver that plays the same game with less (a tap for a held press, fingers one after another, a
// straight drag for a stroke) and does not win: the game asks for exactly that kind of touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>

#include "app/autoplay/common/DragToTaggedGoalSolver.h"
#include "app/tests/RobotGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"

using namespace Mossaria;

namespace {

// What the solvers saw, for the test to check after the round.
struct Observed {
    std::vector<std::string> melody;
    std::vector<std::string> melodyAskedAgain;
    double strokeSeconds = 0;
    double strokeLength = 0;
    float covered = -1;
};
Observed observed;

Engine::Vec3 At(const Engine::GameObject& o) {
    return o.GetTransform().Position();
}

Engine::GameObject* Only(Robot& robot, const std::string& component) {
    const auto found = robot.FindWithComponent(component);
    return found.size() == 1 ? found.front() : nullptr;
}

// A function as a solver.
class Playing : public Solver {
public:
    using Play_ = std::function<std::string(Robot&)>;
    explicit Playing(Play_ play) : _play(std::move(play)) {}
    std::string Play(Robot& robot, const std::string&) override { return _play(robot); }

private:
    Play_ _play;
};

// Holds the swim button, watching the fish, and lets go once it is in the ring's band; `hold` false taps.
std::string Swim(Robot& robot, bool hold) {
    Engine::GameObject* button = Only(robot, "RobotTestSwimButton");
    if (!button) return "no swim button";
    const auto fishId = robot.Field(*button, "RobotTestSwimButton", "_fish");
    Engine::GameObject* fish =
        fishId.is_number() ? robot.World().FindById(fishId.get<std::uint64_t>()) : nullptr;
    if (!fish) return "no fish";
    const float low = robot.Field(*button, "RobotTestSwimButton", "_low").get<float>();
    const float high = robot.Field(*button, "RobotTestSwimButton", "_high").get<float>();
    if (!robot.Press(At(*button))) return "the press was refused";
    // A second press of a finger that is down is no touch a hand can make.
    if (robot.Press(At(*button))) return "pressed a finger twice";
    if (hold && !robot.WaitUntil([&] { return At(*fish).y >= (low + high) / 2; }, 10))
        return "the fish never reached the ring";
    if (!robot.Release()) return "the release was refused";
    if (robot.Release()) return "lifted a finger twice";
    return {};
}

// Presses the three pads in one frame, or one after another.
std::string PressPads(Robot& robot, bool together) {
    const auto pads = robot.FindWithComponent("RobotTestPad");
    if (pads.size() != 3) return "not three pads";
    std::vector<Robot::FingerStep> press, lift;
    for (int f = 0; f < 3; ++f) {
        press.push_back({f, Robot::FingerStep::Phase::Press, At(*pads[static_cast<size_t>(f)])});
        lift.push_back({f, Robot::FingerStep::Phase::Release, {}});
    }
    if (together) {
        if (!robot.Together(press)) return "the three-finger press was refused";
    } else {
        for (const Robot::FingerStep& step : press)
            if (!robot.Together({step})) return "a press was refused";
    }
    robot.Wait(0.2);
    return robot.Together(lift) ? "" : "the lift was refused";
}

// Strokes through the dots in their order, or drags straight from the first to the last.
std::string TraceDots(Robot& robot, bool stroke) {
    auto dots = robot.FindWithComponent("RobotTestDot");
    if (dots.empty()) return "no dots";
    std::sort(dots.begin(), dots.end(), [&](Engine::GameObject* a, Engine::GameObject* b) {
        return robot.Field(*a, "RobotTestDot", "_order").get<int>() <
               robot.Field(*b, "RobotTestDot", "_order").get<int>();
    });
    std::vector<Engine::Vec3> points;
    for (Engine::GameObject* d : dots)
        points.push_back(At(*d));
    if (!stroke) return robot.Drag(points.front(), points.back(), 1) ? "" : "the drag was refused";
    constexpr float kSpeed = 4;
    observed.strokeLength = 0;
    for (size_t i = 1; i < points.size(); ++i)
        observed.strokeLength += (points[i].XY() - points[i - 1].XY()).Length();
    const double start = robot.Time();
    if (!robot.Stroke(points, kSpeed)) return "the stroke was refused";
    observed.strokeSeconds = robot.Time() - start;
    return {};
}

// Scribbles over the picture until its layer reports `fraction`.
std::string Colour(Robot& robot, float fraction) {
    Engine::GameObject* picture = Only(robot, "PaintLayer");
    if (!picture) return "no picture to colour";
    if (!robot.WaitUntil([&] { return Robot::CoveredFraction(*picture) >= 0; }, 2)) return "no paint layer";
    if (!robot.Scribble(*picture, fraction, 60)) return "the scribble did not reach the fraction";
    observed.covered = Robot::CoveredFraction(*picture);
    return {};
}

// Asks the piano for its melody, listens until it is over, then plays the keys that name what it heard;
// without listening it plays the scale.
std::string PlayBack(Robot& robot, bool listen) {
    Engine::GameObject* speaker = Only(robot, "RobotTestPiano");
    const auto keys = robot.FindWithComponent("RobotTestKey");
    if (!speaker || keys.empty()) return "no piano";
    auto keyFor = [&](const std::string& note) -> Engine::GameObject* {
        for (Engine::GameObject* k : keys)
            if (robot.NamesInFields(*k, note)) return k;
        return nullptr;
    };
    std::vector<std::string> tune = {"Do", "Re", "Mi", "Fa", "Sol"};
    if (listen) {
        const double since = robot.Time();
        if (!robot.Tap(*speaker)) return "the speaker tap failed";
        // The melody is over once no note has come for a second and a half.
        std::vector<std::string> notes;
        double lastNoteAt = robot.Time();
        robot.WaitUntil(
            [&] {
                std::vector<std::string> now;
                for (const std::string& n : robot.NamesHeardSince(since, "SoundEffect"))
                    if (keyFor(n)) now.push_back(n);
                if (now.size() != notes.size()) {
                    notes = now;
                    lastNoteAt = robot.Time();
                }
                return !notes.empty() && robot.Time() - lastNoteAt >= 1.5;
            },
            10);
        observed.melody = notes;
        for (const Robot::Heard& h : robot.HeardSince(since))
            if (keyFor(h.name)) observed.melodyAskedAgain.push_back(h.name);
        tune = notes;
    }
    if (tune.empty()) return "heard nothing";
    for (const std::string& note : tune) {
        Engine::GameObject* key = keyFor(note);
        if (!key || !robot.Tap(*key)) return "no key for " + note;
        robot.Wait(0.2);
    }
    return {};
}

struct StepCase {
    const char* label;
    const char* scene;
    std::function<std::unique_ptr<Solver>()> solver;
    std::string line;  // a regular expression
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.label;
}

std::function<std::unique_ptr<Solver>()> With(std::function<std::string(Robot&)> play) {
    return [play] { return std::make_unique<Playing>(play); };
}

const std::string kWon = R"(TheRightColor won in \d+\.\d s, successes 0 -> 1)";
const std::string kLost = R"(TheRightColor not won: the last move did not win \(successes stayed 0\))";

class RobotSteps : public RobotTestParts::RobotGameTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RobotSteps, EachTouchWinsItsGameAndLessDoesNot) {
    ASSERT_TRUE(installed);
    const StepCase& c = GetParam();
    observed = {};
    sceneFile = c.scene;
    solvers.Add(kGame, c.solver);
    std::string out;
    Play(kGame, out);
    EXPECT_TRUE(std::regex_match(out, std::regex(c.line + "\n"))) << out;
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
    const bool won = c.line == kWon;
    EXPECT_EQ(Engine::PreferenceStore::Current()->GetInt(std::string(kGame) + "-successes", 0), won ? 1 : 0);

    const std::string label = c.label;
    if (label == "melodyHeard") {
        EXPECT_EQ(observed.melody, (std::vector<std::string>{"Mi", "Re", "Do", "Sol", "Mi"}));
        EXPECT_EQ(observed.melodyAskedAgain, observed.melody);  // what was heard stays heard
    }
    if (label == "strokeThroughDots") {
        // At the speed asked: the length over 4 units a second, give or take a frame per dot.
        EXPECT_NEAR(observed.strokeSeconds, observed.strokeLength / 4, 5.0 / 30) << observed.strokeLength;
    }
    if (label == "scribbleTo95") {
        EXPECT_GE(observed.covered, 0.95f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Robot, RobotSteps,
    ::testing::Values(
        StepCase{"heldButton", "RobotTestSwim.json", With([](Robot& r) { return Swim(r, true); }), kWon},
        StepCase{"tappedButton", "RobotTestSwim.json", With([](Robot& r) { return Swim(r, false); }), kLost},
        StepCase{"threeFingers", "RobotTestPads.json", With([](Robot& r) { return PressPads(r, true); }),
                 kWon},
        StepCase{"fingersOneByOne", "RobotTestPads.json", With([](Robot& r) { return PressPads(r, false); }),
                 kLost},
        StepCase{"strokeThroughDots", "RobotTestDots.json", With([](Robot& r) { return TraceDots(r, true); }),
                 kWon},
        StepCase{"straightDrag", "RobotTestDots.json", With([](Robot& r) { return TraceDots(r, false); }),
                 kLost},
        StepCase{"scribbleTo95", "RobotTestColouring.json", With([](Robot& r) { return Colour(r, 0.95f); }),
                 kWon},
        StepCase{"scribbleToHalf", "RobotTestColouring.json", With([](Robot& r) { return Colour(r, 0.5f); }),
                 kLost},
        StepCase{"melodyHeard", "RobotTestPiano.json", With([](Robot& r) { return PlayBack(r, true); }),
                 kWon},
        StepCase{"melodyNotHeard", "RobotTestPiano.json", With([](Robot& r) { return PlayBack(r, false); }),
                 kLost},
        // The shared solver: two pieces into the nearer of two bins of their tag, one onto its slot.
        StepCase{"piecesToTaggedGoals", "RobotTestPieces.json",
                 [] { return std::make_unique<DragToTaggedGoalSolver>(); }, kWon},
        StepCase{"piecesWithoutGoals", "RobotTestPieces.json",
                 [] {
                     DragToTaggedGoalSolver::Settings only;
                     only.goalComponent = "Goal";  // none of the scene's objects has one
                     return std::make_unique<DragToTaggedGoalSolver>(only);
                 },
                 R"(TheRightColor not won: TheRightColor: no goal tagged "Tag1" for star)"}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return std::string(param.param.label); });

// What no hand can do is refused before anything reaches the screen.
TEST(RobotHands, RefusesTouchesNoHandCanMakeAndSendsNothing) {
    Engine::World world;
    world.MakeCurrent();
    auto& input = world.AddSystem(std::make_unique<Engine::InputSystem>(world));
    int events = 0;
    input.AddPointerObserver([&](const Engine::PointerEventData&) { ++events; });
    EngineContext context{&world, nullptr};
    Driver driver(context);
    Robot robot(driver);
    using Phase = Robot::FingerStep::Phase;
    EXPECT_FALSE(robot.Move({0, 0, 0}, 1));  // not down
    EXPECT_FALSE(robot.Release(2));
    EXPECT_FALSE(robot.Press({0, 0, 0}, 3));  // no such finger
    EXPECT_FALSE(robot.Together({}));
    EXPECT_FALSE(robot.Together({{0, Phase::Press, {}}, {0, Phase::Move, {}}}));  // one finger twice
    EXPECT_FALSE(robot.Together(
        {{0, Phase::Press, {}}, {1, Phase::Press, {}}, {2, Phase::Press, {}}, {3, Phase::Press, {}}}));
    EXPECT_FALSE(robot.Stroke({{0, 0, 0}, {1, 0, 0}}, 0));
    EXPECT_FALSE(robot.Stroke({{0, 0, 0}, {1000, 0, 0}}, 1));  // longer than a minute
    EXPECT_EQ(events, 0);

    // One frame for the three presses, one for the lifts; then each finger is up again.
    const std::int64_t frame = world.FrameCount();
    ASSERT_TRUE(robot.Together(
        {{0, Phase::Press, {-1, 0, 0}}, {1, Phase::Press, {0, 0, 0}}, {2, Phase::Press, {1, 0, 0}}}));
    EXPECT_TRUE(robot.IsDown(2));
    EXPECT_FALSE(robot.Press({0, 0, 0}, 1));
    EXPECT_FALSE(robot.TapWorld({0, 0, 0}));  // finger 0 is held
    EXPECT_FALSE(robot.Drag({0, 0, 0}, {1, 1, 0}));
    robot.ReleaseAll();
    EXPECT_EQ(world.FrameCount(), frame + 2);
    EXPECT_EQ(events, 6);
    EXPECT_FALSE(robot.IsDown(0) || robot.IsDown(1) || robot.IsDown(2));
}

}  // namespace
