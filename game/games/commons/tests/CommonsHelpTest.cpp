// The hints' timings, counted in frames at 30 per second.
#include <cmath>
#include <string>
#include <vector>

#include "game/games/commons/MovingHelp.h"
#include "game/games/commons/PathHelp.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/commons/tests/CommonsFixture.h"

namespace CommonsTest {
namespace {

using Quillfin::Games::Commons::Help::MovingHelp;
using Quillfin::Games::Commons::Help::PathHelp;
using Quillfin::Games::Commons::Help::StaticHelp;

class HelpWorld : public CommonsWorld {
protected:
    template <class T>
    T& MakeHint() {
        Engine::GameObject& o = world->CreateObject("Hint");
        o.SetTag("Help");
        o.GetTransform().SetPosition({0, 0, -2});
        sprite = &o.AddComponent<Engine::SpriteRenderer>(Engine::SpriteAsset("commons/hand"));
        T& hint = o.AddComponent<T>();
        Frames(1);  // starts: hidden
        return hint;
    }
    bool Shown() const { return sprite->Enabled(); }
    Engine::Vec3 HintPosition() const { return sprite->GetTransform().Position(); }
    // Frames until `done` holds (at most `limit`); -1 when it never does.
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (done()) return n;
        }
        return -1;
    }

    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(HelpWorld, MovingHelpShowsGlidesPausesAndComesBack) {
    MovingHelp& hint = MakeHint<MovingHelp>();
    EXPECT_FALSE(Shown()) << "idle until a game arms it";
    hint.UpdateBothPositions({-2, -1, 5}, {2, -1, 5}, true);

    EXPECT_EQ(FramesUntil([&] { return Shown(); }), 60) << "2 s of idleness";
    EXPECT_NEAR(HintPosition().x, -2, 1e-4);
    EXPECT_NEAR(HintPosition().z, -2, 1e-4) << "the hint keeps its own depth";
    EXPECT_EQ(FramesUntil([&] { return hint.IsMoving(); }), 15) << "0.5 s at the start";
    // Covers 4/30 of the remaining 4 units per frame, until within 0.1 of the end.
    const int glide = FramesUntil([&] { return !hint.IsMoving(); });
    const int expected = static_cast<int>(std::ceil(std::log(0.1 / 4) / std::log(1 - 4.0 / 30))) + 1;
    EXPECT_EQ(glide, expected);
    EXPECT_NEAR(HintPosition().x, 2, 0.1);
    EXPECT_EQ(FramesUntil([&] { return !Shown(); }), 15) << "0.5 s at the end";
    EXPECT_EQ(FramesUntil([&] { return Shown(); }), 60) << "armed again";
}

TEST_F(HelpWorld, MovingHelpRearmedOrInterruptedAtEachStage) {
    MovingHelp& hint = MakeHint<MovingHelp>();
    hint.UpdateBothPositions({-2, 0, 0}, {2, 0, 0}, true);
    Frames(30);
    hint.InitTimer();  // a new task halfway through the wait: the full wait again
    EXPECT_EQ(FramesUntil([&] { return Shown(); }), 60);
    Frames(20);
    ASSERT_TRUE(hint.IsMoving());
    hint.InterruptTimer();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(hint.IsMoving());
    EXPECT_EQ(FramesUntil([&] { return Shown(); }, 200), -1) << "interrupted stays idle";
}

TEST_F(HelpWorld, MovingHelpAimsFromAPieceToTheOtherObjectOfItsTag) {
    MovingHelp& hint = MakeHint<MovingHelp>();
    Engine::GameObject& piece = world->CreateObject("Piece");
    piece.SetTag("Tag7");
    piece.GetTransform().SetPosition({-3, -2, 0});
    Engine::GameObject& goal = world->CreateObject("Goal");
    goal.SetTag("Tag7");
    goal.GetTransform().SetPosition({3, 2, 0});
    Engine::GameObject& loner = world->CreateObject("Loner");
    loner.SetTag("Tag8");
    loner.GetTransform().SetPosition({1, 1, 0});

    hint.UpdateStartAndEndPositions(piece, false);
    hint.UpdateStartAndEndPositions(loner, true);  // no partner: the end stays at the goal
    FramesUntil([&] { return Shown(); });
    EXPECT_NEAR(HintPosition().x, 1, 1e-4);
    FramesUntil([&] { return hint.IsMoving(); });
    FramesUntil([&] { return !hint.IsMoving(); });
    EXPECT_NEAR(HintPosition().x, 3, 0.1);
    EXPECT_NEAR(HintPosition().y, 2, 0.1);
}

TEST_F(HelpWorld, IdleTimeIgnoresValuesOfZeroOrLess) {
    MovingHelp& hint = MakeHint<MovingHelp>();
    for (float bad : {0.0f, -1.0f})
        hint.SetMaxTimer(bad);
    EXPECT_EQ(hint.MaxTimer(), MovingHelp::DefaultMaxTimer);
    // A first task during an appear animation: 3 s the first time, then the default 2 s.
    hint.SetMaxTimer(MovingHelp::WaitAnimationTimer + MovingHelp::DefaultMaxTimer);
    hint.UpdateBothPositions({0, 0, 0}, {0.05f, 0, 0}, true);
    hint.SetMaxTimer(MovingHelp::DefaultMaxTimer);
    EXPECT_EQ(FramesUntil([&] { return Shown(); }), 90);
    FramesUntil([&] { return !Shown(); });
    EXPECT_EQ(FramesUntil([&] { return Shown(); }), 60);
}

TEST_F(HelpWorld, StaticHelpFacesInwardsFromEitherHalf) {
    StaticHelp& hint = MakeHint<StaticHelp>();
    struct Case {
        float x;
        bool mirrored;
    };
    for (Case c : {Case{1, true}, Case{-1, false}, Case{0, false}}) {
        hint.UpdateTargetPosition({c.x, 1, 4});
        EXPECT_EQ(sprite->FlipX(), c.mirrored) << c.x;
    }
}

TEST_F(HelpWorld, StaticHelpFirstAfterBothWaitsThenAfterTheHelpWaitAlone) {
    StaticHelp& hint = MakeHint<StaticHelp>();
    hint.SetStaticHelp({1, 2, 0}, StaticHelp::LongDefaultMaxTimer, StaticHelp::WaitLongAnimationTimer);
    EXPECT_EQ(FramesUntil([&] { return Shown(); }), 150) << "3 + 2 s";
    EXPECT_NEAR(HintPosition().x, 1, 1e-4);
    EXPECT_NEAR(HintPosition().y, 1.7, 1e-4) << "just below the target";
    EXPECT_NEAR(HintPosition().z, -2, 1e-4);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(FramesUntil([&] { return !Shown(); }), 90) << "shown 3 s";
        EXPECT_EQ(FramesUntil([&] { return Shown(); }), 90) << "then every 3 s of idleness";
    }
    hint.InterruptTimer();
    EXPECT_FALSE(Shown());
}

TEST_F(HelpWorld, PathHelpTravelsEachSegmentOnceFromItsFirstPoint) {
    PathHelp& path = MakeHint<PathHelp>();
    EXPECT_FALSE(Shown());
    path.ShowPath({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(HintPosition().x, -3, 1e-4);
    EXPECT_EQ(FramesUntil([&] { return path.IsMoving(); }), 15) << "0.5 s on the first point";
    // The first segment ends within 0.1 of the middle point; the next frame snaps onto it exactly.
    FramesUntil([&] { return HintPosition().y > 0; });
    // Two frames in, the hint has moved up from exactly (0, 0): x stays 0 to the float.
    EXPECT_EQ(HintPosition().x, 0.0f);
    FramesUntil([&] { return !path.IsMoving(); });
    EXPECT_NEAR(HintPosition().y, 3, 0.1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(FramesUntil([&] { return !Shown(); }), 15) << "0.5 s on the last point, then hidden";
    EXPECT_EQ(FramesUntil([&] { return Shown(); }, 120), -1) << "travelled once";
}

TEST_F(HelpWorld, PathHelpIgnoresShortPathsAndResetsOnRequest) {
    PathHelp& path = MakeHint<PathHelp>();
    path.ShowPath({});
    path.ShowPath({{1, 1, 0}});
    Frames(30);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(path.IsMoving());

    path.ShowPath({{-3, 0, 0}, {3, 0, 0}});
    Frames(20);
    ASSERT_TRUE(path.IsMoving());
    path.ResetPath(false);
    Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(path.IsMoving());
}

TEST_F(HelpWorld, PathHelpShortPathLeavesARunningHintAsItWas) {
    const std::vector<Engine::Vec3> line = {{-3, 0, 0}, {3, 0, 0}};
    // Frames from the start of the path until it hides, undisturbed.
    PathHelp& reference = MakeHint<PathHelp>();
    reference.ShowPath(line);
    const int hides = FramesUntil([&] { return !Shown(); });
    ASSERT_GT(hides, 40);
    world->Destroy(reference.GetGameObject());

    struct Case {
        const char* state;
        int after;  // frames into the path
        bool shown, moving;
    };
    const std::vector<Case> cases = {{"on its first point", 5, true, false},
                                     {"gliding", 20, true, true},
                                     {"pausing on the last point", hides - 5, true, false},
                                     {"hidden again", hides + 10, false, false}};
    for (const std::vector<Engine::Vec3>& shortPath : {std::vector<Engine::Vec3>{}, {{1, 1, 0}}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.state) + ", points: " + std::to_string(shortPath.size()));
            PathHelp& path = MakeHint<PathHelp>();
            path.ShowPath(line);
            Frames(c.after);
            ASSERT_EQ(Shown(), c.shown);
            ASSERT_EQ(path.IsMoving(), c.moving);
            path.ShowPath(shortPath);
            if (c.shown) {
                EXPECT_EQ(FramesUntil([&] { return !Shown(); }), hides - c.after) << "the path goes on";
            }
            EXPECT_FALSE(path.IsMoving());
            EXPECT_EQ(FramesUntil([&] { return Shown(); }, 120), -1) << "and stays hidden";
            world->Destroy(path.GetGameObject());
        }
    }
    // A new path of its own starts over from its first point in any state, with the pause there.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ", a new path");
        PathHelp& path = MakeHint<PathHelp>();
        path.ShowPath(line);
        Frames(c.after);
        path.ShowPath({{0, 2, 0}, {0, -4, 0}});
        EXPECT_TRUE(Shown());
        EXPECT_NEAR(HintPosition().y, 2, 1e-4);
        Frames(14);
        EXPECT_FALSE(path.IsMoving());
        EXPECT_NEAR(HintPosition().y, 2, 1e-4) << "still on its first point";
        EXPECT_EQ(FramesUntil([&] { return !Shown(); }), hides - 14);
        world->Destroy(path.GetGameObject());
    }
}

}  // namespace
}  // namespace CommonsTest
