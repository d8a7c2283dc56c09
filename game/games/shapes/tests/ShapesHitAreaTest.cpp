// The size game's hit areas follow the pictures: a small shape or outline is small to the finger too, but
// never smaller than a child's fingertip.
#include <set>
#include <string>

#include "engine/physics/Collider2D.h"
#include "game/games/shapes/tests/ShapesWorld.h"

namespace ShapesTest {
namespace {

bool Hits(Engine::GameObject& object, Engine::Vec3 centre, float dx, float dy) {
    auto* collider = object.GetComponent<Engine::Collider2D>();
    return collider && collider->OverlapPoint({centre.x + dx, centre.y + dy});
}

// Offsets in world units (108 reference pixels each): the smallest hit area is 120 reference pixels across,
// so 0.5 from the centre is always inside it and 0.66 outside it.
TEST_F(ShapesWorld, TheSizeGamesHitAreasFollowThePictures) {
    OpenGame("TheRightSize");
    const struct {
        const char* tag;
        float offset;
        bool hit;
    } goals[] = {
        {"Tag1", 0.8f, false}, {"Tag1", 0.5f, true},  // small: a fingertip, not the large outline's box
        {"Tag2", 0.8f, false}, {"Tag2", 0.6f, true},  // medium: 0.6 of the large one
        {"Tag3", 1.0f, true},                         // large: as drawn
    };
    for (const auto& c : goals) {
        Shapes::Goal* goal = GoalWithTag(c.tag);
        ASSERT_NE(goal, nullptr) << c.tag;
        const Engine::Vec3 at = goal->GetTransform().Position();
        EXPECT_EQ(Hits(goal->GetGameObject(), at, 0, c.offset), c.hit) << c.tag << " at " << c.offset;
        EXPECT_EQ(Hits(goal->GetGameObject(), at, c.offset, 0), c.hit) << c.tag << " at " << c.offset;
    }

    // Every shape of the round, dropped on its goal in turn: each size is dealt at least three times.
    const struct {
        const char* tag;
        float offset;
        bool hit;
    } shapes[] = {
        {"Tag1", 0.66f, false}, {"Tag1", 0.5f, true},  {"Tag2", 0.66f, false},
        {"Tag2", 0.5f, true},   {"Tag3", 0.66f, true},
    };
    std::set<std::string> seen;
    while (Shapes::Shape* shape = CurrentShape()) {
        const std::string tag = shape->GetGameObject().Tag();
        seen.insert(tag);
        const Engine::Vec3 at = shape->GetTransform().Position();
        for (const auto& c : shapes) {
            if (tag != c.tag) continue;
            EXPECT_EQ(Hits(shape->GetGameObject(), at, c.offset, 0), c.hit) << tag << " at " << c.offset;
        }
        ASSERT_TRUE(DropOnItsGoal());
        world->Tick();
    }
    EXPECT_EQ(seen.size(), 3u);
}

// A small shape dropped where only a large outline would reach is not on its goal.
TEST_F(ShapesWorld, ASmallShapeNextToTheSmallOutlineIsNotOnIt) {
    OpenGame("TheRightSize");
    while (CurrentShape() && CurrentShape()->GetGameObject().Tag() != "Tag1") {
        ASSERT_TRUE(DropOnItsGoal());
        world->Tick();
    }
    Shapes::Shape* shape = CurrentShape();
    ASSERT_NE(shape, nullptr);
    Shapes::Goal* small = GoalWithTag("Tag1");
    ASSERT_NE(small, nullptr);
    const int score = Game()->Score();
    const Engine::Vec3 beside = small->GetTransform().Position() + Engine::Vec3{0, 1.3f, 0};
    Drag(shape->GetTransform().Position(), beside);
    EXPECT_EQ(CurrentShape(), shape);
    EXPECT_EQ(Game()->Score(), score);
    EXPECT_FLOAT_EQ(shape->GetTransform().Position().y, Shapes::ShapeGameController::StartPosition.y);
}

}  // namespace
}  // namespace ShapesTest
