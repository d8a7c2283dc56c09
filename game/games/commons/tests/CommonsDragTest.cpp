// Drag and drop through the touch player, in the test scene DragTest: pieces under their goals, a moving
// hint, a controller that counts the steps. Every touch is injected through the input system.
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/games/commons/DragAndDropPlayer.h"
#include "game/games/commons/MoveUpOrDown.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/commons/OnCollisionWithTag.h"
#include "game/games/commons/tests/CommonsFixture.h"

namespace CommonsTest {
namespace {

using Quillfin::Games::Commons::Gameplay::DragAndDrop::DragAndDropPlayer;
using Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDrop;
using Quillfin::Games::Commons::Help::MovingHelp;

constexpr float kNear = 1e-3f;

class DragScene : public CommonsWorld {
protected:
    void SetUp() override {
        CommonsWorld::SetUp();
        ASSERT_TRUE(world->LoadSceneNow("DragTest"));
        Frames(1);  // starts: pieces record their start positions
        game = Object("Game").GetComponent<CountingGame>();
        hint = Object("Hint").GetComponent<MovingHelp>();
        ASSERT_TRUE(game && hint);
    }
    TestPiece& Piece(const std::string& name) { return *Object(name).GetComponent<TestPiece>(); }
    bool At(const std::string& name, float x, float y) {
        const Engine::Vec3 p = PositionOf(name);
        return std::fabs(p.x - x) < kNear && std::fabs(p.y - y) < kNear;
    }
    // A finger's whole drag from (x0, y0) to (x1, y1), a frame per event so contacts catch up.
    void Drag(int finger, float x0, float y0, float x1, float y1) {
        Down(finger, x0, y0);
        Frames(1);
        MoveTo(finger, x1, y1);
        Frames(2);
        Up(finger, x1, y1);
        Frames(1);
    }

    CountingGame* game = nullptr;
    MovingHelp* hint = nullptr;
};

TEST_F(DragScene, PieceDroppedOnItsGoalIsPlacedAndTellsTheGame) {
    hint->UpdateStartAndEndPositions(Object("PieceB"), true);
    Drag(0, 0, -3, 0.1f, 2.9f);
    TestPiece& piece = Piece("PieceB");
    EXPECT_TRUE(piece.OnGoal);
    EXPECT_EQ(piece.Goal.Get(), &Object("GoalB"));
    EXPECT_TRUE(At("PieceB", 0, 3)) << "snapped onto the goal";
    EXPECT_EQ(game->steps, 1);
    EXPECT_EQ(sounds, (std::vector{AudioIdentifier::TouchItem, AudioIdentifier::GoodAnswer}));
    EXPECT_FALSE(hint->TimerIsRunning()) << "placing a piece stops the hint";

    // Placed and disabled: another finger cannot take it again, and the game hears nothing more.
    Drag(1, 0, 3, 3, 0);
    EXPECT_TRUE(At("PieceB", 0, 3));
    EXPECT_EQ(game->steps, 1);
}

TEST_F(DragScene, PieceReleasedOffItsGoalGoesBack) {
    struct Case {
        const char* what;
        std::vector<Engine::Vec2> path;  // after the press on piece A at (-6, -3)
    };
    const Case cases[] = {
        {"released on empty sea", {{-2, 0}}},
        {"released on the goal of another tag", {{0, 3}}},
        {"dragged across its goal and released beside it", {{-6, 3}, {-6, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        hint->InterruptTimer();
        Down(0, -6, -3);
        Frames(1);
        for (Engine::Vec2 p : c.path) {
            MoveTo(0, p.x, p.y);
            Frames(2);
        }
        Up(0, c.path.back().x, c.path.back().y);
        Frames(1);
        EXPECT_TRUE(At("PieceA", -6, -3));
        EXPECT_FALSE(Piece("PieceA").OnGoal);
        EXPECT_EQ(sounds, (std::vector{AudioIdentifier::TouchItem, AudioIdentifier::WrongAnswer}));
        EXPECT_TRUE(hint->TimerIsRunning()) << "going back re-arms the hint";
    }
    EXPECT_EQ(game->steps, 0);
}

TEST_F(DragScene, FirstTouchJumpsTheCentreToTheFingerInFront) {
    Down(0, -5.7f, -3.2f);
    Frames(1);
    const Engine::Vec3 p = PositionOf("PieceA");
    EXPECT_NEAR(p.x, -5.7f, kNear);
    EXPECT_NEAR(p.y, -3.2f, kNear);
    EXPECT_NEAR(p.z, -0.1f, kNear) << "held in front of the pieces at rest";
    EXPECT_EQ(sounds, std::vector{AudioIdentifier::TouchItem});
}

TEST_F(DragScene, ThreeFingersDragThreePiecesAtOnce) {
    Down(0, -6, -3);
    Down(1, 0, -3);
    Down(2, 6, -3);
    Frames(1);
    for (int step = 1; step <= 5; ++step) {
        const float t = step / 5.0f;
        MoveTo(0, -6 + t, -3 + 6 * t);
        MoveTo(1, 0 - t, -3 + 2 * t);
        MoveTo(2, 6, -3 + 6 * t);
        Frames(1);
        EXPECT_TRUE(At("PieceA", -6 + t, -3 + 6 * t)) << step;
        EXPECT_TRUE(At("PieceB", -t, -3 + 2 * t)) << step;
        EXPECT_TRUE(At("PieceC", 6, -3 + 6 * t)) << step;
    }
    // A fourth finger is dropped on the way in: piece C stays with the third finger.
    Pointer(3, Engine::PointerPhase::Began, 6, 3);
    Pointer(3, Engine::PointerPhase::Moved, 0, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceC", 6, 3));

    Up(0, -5, 3);
    Up(1, -1, -1);
    Up(2, 6, 3);
    Frames(1);
    EXPECT_TRUE(Piece("PieceC").OnGoal);
    EXPECT_TRUE(At("PieceB", 0, -3)) << "released off its goal";
    EXPECT_TRUE(Piece("PieceA").OnGoal) << "(-5, 3) touches both goals of its tag";
    EXPECT_EQ(game->steps, 2);
}

TEST_F(DragScene, ASecondFingerOnAHeldPieceTakesNothingUntilLifted) {
    Down(0, -6, -3);
    Frames(1);
    Down(1, -6, -3);
    Frames(1);
    MoveTo(1, 0, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceA", -6, -3)) << "the second finger does not move it";
    Up(0, -6, -3);
    Frames(1);
    // The first finger let go; the second finger's press is still the one that began on a held piece.
    MoveTo(1, -2, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceA", -6, -3));
}

TEST_F(DragScene, AFingerThatBeginsBesideAPieceNeverPicksItUp) {
    Down(0, -4, -3);
    Frames(1);
    MoveTo(0, -6, -3);
    Frames(1);
    MoveTo(0, -6, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceA", -6, -3));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(DragScene, TheMouseAndTheFirstFingerShareOneHand) {
    Pointer(0, Engine::PointerPhase::Began, -6, -3, /*mouse=*/true);
    Frames(1);
    // The first finger begins on another piece while the mouse holds A: it acts as the mouse's move.
    Down(0, 0, -3);
    Frames(1);
    EXPECT_TRUE(At("PieceA", 0, -3));
    EXPECT_TRUE(At("PieceB", 0, -3)) << "B was not picked (it stays at rest, under A)";
    EXPECT_FALSE(Piece("PieceB").Goal);
}

TEST_F(DragScene, PieceStaysWithTheFirstGoalOfItsTagItTouched) {
    Down(0, -6, -3);
    Frames(1);
    MoveTo(0, -6.4f, 3);  // on goal A only
    Frames(2);
    MoveTo(0, -5.4f, 3);  // now on goal A and goal A2
    Frames(2);
    Up(0, -5.4f, 3);
    Frames(1);
    EXPECT_EQ(Piece("PieceA").Goal.Get(), &Object("GoalA"));
    EXPECT_TRUE(At("PieceA", -6, 3));
}

TEST_F(DragScene, APlacedPieceThatStaysEnabledNeitherMovesNorSounds) {
    TestPiece& piece = Piece("PieceB");
    Engine::Ref<TestPiece> keep(&piece);
    Drag(0, 0, -3, 0, 3);
    ASSERT_TRUE(piece.OnGoal);
    piece.SetDragEnabled(true);
    sounds.clear();
    Down(0, 0, 3);
    Frames(1);
    MoveTo(0, 3, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceB", 0, 3));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(DragScene, APieceDestroyedWhileHeldOnlyFreesTheFinger) {
    Down(0, -6, -3);
    Frames(1);
    world->Destroy(Object("PieceA"));
    Frames(1);
    MoveTo(0, 0, 0);
    Frames(1);
    Up(0, 0, 0);
    Frames(1);
    // The finger is free again: it can take another piece.
    Drag(0, 0, -3, 0, 3);
    EXPECT_TRUE(Piece("PieceB").OnGoal);
}

TEST_F(DragScene, ChangesDuringADragTakeEffectAtRelease) {
    // Disabled while held: it keeps following its finger, then cannot be picked again.
    Down(0, -6, -3);
    Frames(1);
    Piece("PieceA").SetDragEnabled(false);
    MoveTo(0, -3, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceA", -3, 0));
    Up(0, -3, 0);
    Frames(1);
    EXPECT_TRUE(At("PieceA", -6, -3));
    Drag(1, -6, -3, -3, 0);
    EXPECT_TRUE(At("PieceA", -6, -3));

    // Its goal destroyed while the piece lies on it: no goal at release.
    Down(0, 0, -3);
    Frames(1);
    MoveTo(0, 0, 3);
    Frames(2);
    ASSERT_TRUE(Piece("PieceB").Goal);
    world->Destroy(Object("GoalB"));
    Frames(1);
    Up(0, 0, 3);
    Frames(1);
    EXPECT_FALSE(Piece("PieceB").OnGoal);
    EXPECT_TRUE(At("PieceB", 0, -3));
    EXPECT_EQ(game->steps, 0);
}

TEST_F(DragScene, TouchingAPieceHidesTheGlidingHint) {
    hint->UpdateStartAndEndPositions(Object("PieceB"), true);
    auto* sprite = Object("Hint").GetComponent<Engine::SpriteRenderer>();
    Frames(60 + 15 + 5);  // shown, then gliding
    ASSERT_TRUE(hint->IsMoving());
    ASSERT_TRUE(sprite->Enabled());
    Down(0, 6, -3);
    Frames(1);
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(hint->IsMoving());
    EXPECT_FALSE(hint->TimerIsRunning());
}

TEST_F(DragScene, OnlyOnePlayerPerKindAndTheLatestSceneWins) {
    auto* first = Object("Player").GetComponent<DragAndDropPlayer>();
    EXPECT_EQ(DragAndDropPlayer::Instance(), first);
    Engine::GameObject& extra = world->CreateObject("Second player");
    extra.AddComponent<DragAndDropPlayer>();
    Frames(1);
    EXPECT_EQ(world->Find("Second player"), nullptr) << "a second player in the scene removes itself";
    EXPECT_EQ(DragAndDropPlayer::Instance(), first);

    ASSERT_TRUE(world->LoadSceneNow("DragTest"));
    Frames(1);
    auto* second = Object("Player").GetComponent<DragAndDropPlayer>();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(DragAndDropPlayer::Instance(), second);
}

// Scenes without a hint, built in code: the pieces still work, and contacts fire OnCollisionWithTag.
TEST_F(CommonsWorld, PiecesWorkWithoutAHintAndTaggedContactsRunTheirActions) {
    Engine::GameObject& player = world->CreateObject("Player");
    player.AddComponent<DragAndDropPlayer>();
    Engine::GameObject& piece = world->CreateObject("Piece");
    piece.SetTag("Tag5");
    piece.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
    piece.AddComponent<TestPiece>();
    Engine::GameObject& goal = world->CreateObject("Goal");
    goal.SetTag("Tag5");
    goal.GetTransform().SetPosition({3, 0, 0});
    goal.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
    // Contacts with the tag run the goal's configured calls; an untagged visitor runs nothing.
    Engine::GameObject& marker = world->CreateObject("Marker");
    auto& mover = marker.AddComponent<Quillfin::Games::Commons::Movement::MoveUpOrDown>();
    mover.Move = false;
    auto& reacts = goal.AddComponent<Quillfin::Games::Commons::OnCollisionWithTag>();
    reacts.SetTag("Tag5");
    reacts.Action().Add(&marker, "MoveUpOrDown", "SetSpeed", 3.0);
    Engine::GameObject& visitor = world->CreateObject("Visitor");
    visitor.GetTransform().SetPosition({3, 0.8f, 0});
    visitor.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
    Frames(2);
    EXPECT_EQ(mover.GetSpeed(), 1.0f);
    world->Destroy(visitor);
    Frames(1);
    Down(0, 0, 0);
    Frames(1);
    MoveTo(0, 3, 0);
    Frames(2);
    Up(0, 3, 0);
    Frames(1);
    EXPECT_TRUE(piece.GetComponent<TestPiece>()->OnGoal);
    EXPECT_EQ(mover.GetSpeed(), 3.0f);
}

}  // namespace
}  // namespace CommonsTest
