// Contact and trigger events: a piece dragged across goals that have no rigid body, removal, routing.
#include <algorithm>

#include "engine/physics/tests/PhysicsTestSupport.h"

using namespace PhysicsTest;
using Log = std::vector<std::string>;

namespace {

// One kind of goal with the event names its contacts should log; name becomes the suffix of the
// test's name.
struct DragCase {
    const char* name;
    bool goalIsTrigger;
    const char* enter;
    const char* stay;
    const char* exit;
};

class DragAcrossGoal : public PhysicsFixture, public ::testing::WithParamInterface<DragCase> {};

// Drags the piece across the goal and works out the expected log of each step from the positions
// alone, without looking at earlier output.
TEST_P(DragAcrossGoal, StaysEveryStepWhileTouchingAndEndsOnceOnLeaving) {
    const DragCase& c = GetParam();
    // The piece is held in front of the goal, as a finger holds it; neither has a rigid body.
    GameObject& piece = Box("piece", {-3, 0, -0.1f});
    Box("goal", {0, 0, 0}, {1, 1}, c.goalIsTrigger);
    // Copied into strings because two plain character pointers cannot be joined with + below.
    const std::string enter = c.enter, stay = c.stay, exit = c.exit;

    // Steps of 0.3 from -3 to 3 never put the two unit boxes exactly edge to edge.
    auto xAt = [](int i) { return -3 + 0.3f * static_cast<float>(i); };
    // The piece is at -1.2 for i = 6 and at -0.9 for i = 7, where it enters. It still touches at
    // 0.9 for i = 13 and exits at 1.2 for i = 14, which makes seven steps with a stay.
    for (int i = 0; i <= 20; ++i) {
        const float x = xAt(i);
        piece.GetTransform().SetPosition({x, 0, -0.1f});
        world.Tick();
        // Emptied on every step, so the comparison below covers this step's events and an extra or
        // late event fails at the x where it came.
        const Log got = Take();
        // Unit boxes overlap while their centres are less than 1 apart in x. The difference in z
        // plays no part, since contacts are two-dimensional.
        const bool touching = std::abs(x) < 1.0f;
        const bool wasTouching = i > 0 && std::abs(xAt(i - 1)) < 1.0f;
        Log expected;
        // An exit comes without a stay, while an enter is followed by a stay in the same step.
        // Within each pair the piece, created first, hears before the goal.
        if (!touching && wasTouching) expected = {"piece " + exit + " goal", "goal " + exit + " piece"};
        if (touching && !wasTouching) expected = {"piece " + enter + " goal", "goal " + enter + " piece"};
        if (touching) {
            expected.push_back("piece " + stay + " goal");
            expected.push_back("goal " + stay + " piece");
        }
        EXPECT_EQ(got, expected) << "x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Goals, DragAcrossGoal,
    ::testing::Values(DragCase{"SolidGoal", false, "CollisionEnter", "CollisionStay", "CollisionExit"},
                      DragCase{"TriggerGoal", true, "TriggerEnter", "TriggerStay", "TriggerExit"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsFixture, AStillPieceOnItsGoalKeepsStayingLongAfterBox2DWouldSleep) {
    Box("piece", {0.2f, 0, -0.1f});
    Box("goal", {0, 0, 0});
    world.RunFrames(90);  // three seconds: Box2D puts resting bodies to sleep after half a second
    const Log all = Take();
    // The first step logs an enter and a stay together, so 90 frames give 90 stays and not 89.
    EXPECT_EQ(std::count(all.begin(), all.end(), "piece CollisionStay goal"), 90);
    EXPECT_EQ(std::count(all.begin(), all.end(), "piece CollisionEnter goal"), 1);
}

TEST_F(PhysicsFixture, PieceOverTwoOverlappingGoalsHearsBothInTheOrderTheyWereReached) {
    GameObject& piece = Box("piece", {-3, 0, -0.1f});
    Box("first", {-0.4f, 0, 0});
    Box("second", {0.4f, 0, 0});
    // Keeps the lines where the piece is the receiver. The two goals are 0.8 apart and overlap
    // each other, so their own events would otherwise be mixed in. Each call also empties the log,
    // so the next one starts fresh.
    auto pieceEvents = [this] {
        Log mine;
        for (auto& e : Take())
            if (e.rfind("piece ", 0) == 0) mine.push_back(e);
        return mine;
    };

    // The distance to the first goal is 0.8, below 1, and to the second 1.6.
    piece.GetTransform().SetPosition({-1.2f, 0, -0.1f});  // reaches the first goal only
    world.Tick();
    EXPECT_EQ(pieceEvents(), (Log{"piece CollisionEnter first", "piece CollisionStay first"}));
    // Now 0.4 from each goal. The enter for the second comes before both stays, and the stays keep
    // the order in which the goals were reached.
    piece.GetTransform().SetPosition({0, 0, -0.1f});  // over both
    world.Tick();
    EXPECT_EQ(pieceEvents(), (Log{"piece CollisionEnter second", "piece CollisionStay first",
                                  "piece CollisionStay second"}));
    // Mirrors the first position: 1.6 from the first goal and 0.8 from the second.
    piece.GetTransform().SetPosition({1.2f, 0, -0.1f});  // the first is left before the second stays
    world.Tick();
    EXPECT_EQ(pieceEvents(), (Log{"piece CollisionExit first", "piece CollisionStay second"}));
}

TEST_F(PhysicsFixture, LosingAColliderEndsItsContactsForTheSideThatRemains) {
    GameObject& piece = Box("piece", {0.3f, 0, 0});
    GameObject& goal = Box("goal", {0, 0, 0});
    // Spans x 0.2 to 0.4 and y 0.35 to 0.55, so it overlaps the piece, whose top is at 0.5. Being
    // a trigger, it ends with TriggerExit.
    GameObject& other = Box("other", {0.3f, 0.45f, 0}, {0.2f, 0.2f}, true);
    world.Tick();
    Take();

    // Only the collider is switched off. The goal object and its recorder live on, so both sides
    // are still told of the exit.
    goal.GetComponent<BoxCollider2D>()->SetEnabled(false);
    world.Tick();
    Log events = Take();
    // Searched for rather than compared as a whole, because the contacts that go on log their
    // stays in the same step.
    EXPECT_NE(std::find(events.begin(), events.end(), "piece CollisionExit goal"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "goal CollisionExit piece"), events.end());

    // Destruction is deferred to the end of the frame, but the contact ends in this frame's step.
    world.Destroy(other);
    world.Tick();
    events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "piece TriggerExit other"), events.end());
    EXPECT_EQ(physics.BodyCount(), 1);  // only the piece still has an active collider
    (void)piece;
}

TEST_F(PhysicsFixture, ASceneSwitchEndsThePersistentObjectsContactsWithTheOldScene) {
    world.RegisterScene("One", [this](World&) { Box("goal", {0, 0, 0}); });
    world.RegisterScene("Two", [](World&) {});
    // Loads at once, so the goal exists before the keeper is placed 0.5 from it and the first step
    // finds them touching.
    ASSERT_TRUE(world.LoadSceneNow("One"));
    GameObject& keeper = Box("keeper", {0.5f, 0, 0});
    world.DontDestroyOnLoad(keeper);
    world.Tick();
    Take();
    world.LoadScene("Two");
    world.Tick();  // the old scene goes at the end of this frame
    // Drops the events of the last step in which the goal was still there.
    Take();
    world.Tick();
    // The goal object no longer exists, so the recorder finds no other object and writes "(gone)".
    // The goal's own recorder went with it, which leaves a single line.
    EXPECT_EQ(Take(), (Log{"keeper CollisionExit (gone)"}));
    world.Tick();
    // The exit is told once; a contact kept by mistake would log again here.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(physics.BodyCount(), 1);
}

TEST_F(PhysicsFixture, TwoPiecesWithoutRigidBodiesTouchWithoutPushingEachOther) {
    GameObject& a = Box("a", {0, 0, 0});
    GameObject& b = Box("b", {0.5f, 0, 0});
    world.RunFrames(10);
    // Compared exactly: the boxes overlap by half their width for ten frames, and even a tiny push
    // would show.
    EXPECT_EQ(a.GetTransform().Position(), Vec3(0, 0, 0));
    EXPECT_EQ(b.GetTransform().Position(), Vec3(0.5f, 0, 0));
}

TEST_F(PhysicsFixture, EventsCarryTheOtherColliderAndAContactPoint) {
    GameObject& piece = Box("piece", {0.8f, 0, 0});
    GameObject& goal = Box("goal", {0, 0, 0});
    world.Tick();
    // The recorder overwrites this with each event, so after one step it holds the stay, not the
    // enter.
    const Collision2D& seen = piece.GetComponent<Recorder>()->last;
    EXPECT_EQ(seen.otherCollider.Get(), goal.GetComponent<BoxCollider2D>());
    EXPECT_EQ(seen.collider.Get(), piece.GetComponent<BoxCollider2D>());
    EXPECT_NEAR(seen.point.x, 0.4f, 0.11f);  // in the overlap, between x 0.3 and 0.5
    EXPECT_NEAR(seen.normal.x, -1, 1e-3);    // from the piece towards the goal
    // The normal is given from the receiver's side, so the goal sees the opposite direction.
    EXPECT_NEAR(goal.GetComponent<Recorder>()->last.normal.x, 1, 1e-3);
}

TEST_F(PhysicsFixture, ADisabledComponentHearsNothingButItsNeighboursDo) {
    GameObject& piece = Box("piece", {0.3f, 0, 0});
    Box("goal", {0, 0, 0});
    // Switches off the listener, not the collider, so the contact itself still exists and the goal
    // hears of it.
    piece.GetComponent<Recorder>()->SetEnabled(false);
    world.Tick();
    EXPECT_EQ(Take(), (Log{"goal CollisionEnter piece", "goal CollisionStay piece"}));
}

TEST_F(PhysicsFixture, AFallingBallHitsTheFloorOnceAndPassesThroughATrigger) {
    GameObject& ball = world.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 3, 0});
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<Recorder>(log);
    // Lies across the path at y 1.25 to 1.75. As a trigger it reports the ball but does not stop
    // it.
    Box("mist", {0, 1.5f, 0}, {2, 0.5f}, true);
    GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1});
    floor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);

    world.RunFrames(90);
    const Log all = Take();
    auto count = [&](const char* e) { return std::count(all.begin(), all.end(), std::string(e)); };
    EXPECT_EQ(count("ball TriggerEnter mist"), 1);
    EXPECT_EQ(count("ball TriggerExit mist"), 1);
    EXPECT_EQ(count("ball CollisionEnter floor"), 1);
    // With no exit, the single enter above means that the ball stayed down after landing.
    EXPECT_EQ(count("ball CollisionExit floor"), 0);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);  // resting on the floor's top at 0
}

}  // namespace
