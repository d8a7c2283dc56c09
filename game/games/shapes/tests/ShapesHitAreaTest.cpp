// The size game's hit areas follow the pictures: a small shape or outline is small to the finger too, but
// never smaller than a child's fingertip.
#include <algorithm>
#include <set>
#include <string>

#include "engine/physics/Collider2D.h"
#include "game/games/shapes/tests/ShapesWorld.h"

namespace ShapesTest {
namespace {

bool Hits(Engine::GameObject& object, float dx, float dy) {
    auto* collider = object.GetComponent<Engine::Collider2D>();
    const Engine::Vec3 at = object.GetTransform().Position();
    return collider && collider->OverlapPoint({at.x + dx, at.y + dy});
}

// Reference pixels (1080 to the screen's height) in world units, through the scene's camera.
float Px(float pixels) {
    Engine::Camera* camera = Engine::Camera::Main();
    return pixels * 2 * (camera ? camera->OrthographicSize() : 5.0f) / 1080;
}

// Probes an object's hit area that should reach `drawn` world units from its centre, or a fingertip's
// half (60 reference pixels) when that is more: inside near the centre and near the edge, outside beyond.
void ExpectHitArea(Engine::GameObject& object, float drawn, const std::string& what) {
    const float reach = std::max(drawn, Px(60));
    for (const auto& [dx, dy] : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
        EXPECT_TRUE(Hits(object, dx * Px(50), dy * Px(50))) << what << ": a fingertip's half";
        EXPECT_TRUE(Hits(object, dx * (reach - Px(8)), dy * (reach - Px(8)))) << what << ": inside the edge";
        EXPECT_FALSE(Hits(object, dx * (reach + Px(8)), dy * (reach + Px(8)))) << what << ": beyond the edge";
    }
}

TEST_F(ShapesWorld, TheSizeGamesHitAreasFollowThePictures) {
    OpenGame("TheRightSize");
    // Outlines are 2.2 across and shapes 1.4 (their colliders) at the large size.
    const struct {
        const char* tag;
        float ratio;
    } sizes[] = {{"Tag1", 0.3f}, {"Tag2", 0.6f}, {"Tag3", 1.0f}};
    for (const auto& s : sizes) {
        Shapes::Goal* goal = GoalWithTag(s.tag);
        ASSERT_NE(goal, nullptr) << s.tag;
        ExpectHitArea(goal->GetGameObject(), 1.1f * s.ratio, std::string("outline ") + s.tag);
    }
    // Every shape of the round, dropped on its goal in turn: each size is dealt at least three times.
    std::set<std::string> seen;
    while (Shapes::Shape* shape = CurrentShape()) {
        const std::string tag = shape->GetGameObject().Tag();
        seen.insert(tag);
        for (const auto& s : sizes)
            if (tag == s.tag) ExpectHitArea(shape->GetGameObject(), 0.7f * s.ratio, "shape " + tag);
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
    // Two fingertips' halves apart and a little more; a large outline and shape would still meet.
    const Engine::Vec3 beside = small->GetTransform().Position() + Engine::Vec3{0, Px(120) + Px(20), 0};
    Drag(shape->GetTransform().Position(), beside);
    EXPECT_EQ(CurrentShape(), shape);
    EXPECT_EQ(Game()->Score(), score);
    EXPECT_FLOAT_EQ(shape->GetTransform().Position().y, Shapes::ShapeGameController::StartPosition.y);
}

}  // namespace
}  // namespace ShapesTest
