// Point queries: which collider is at a point, precedence by depth, and the outlines' geometry.
#include <cmath>

#include "engine/physics/tests/PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

// No step runs before these queries, so they must find colliders that were only just created.
TEST_F(PhysicsFixture, TheColliderNearestTheViewerWinsAndAllAreListedInThatOrder) {
    Box("back", {0, 0, 1}, {4, 4});
    Box("front", {0.5f, 0, -1}, {4, 4});
    Box("middle", {0, 0.5f, 0}, {4, 4});
    // Shares z 0 with "middle"; at equal depth the collider created later comes first.
    Box("sameDepthAsMiddleButNewer", {0, 0, 0}, {1, 1});
    // This one and the disabled one below lie nearer the viewer than "front", so either would win
    // if it were wrongly counted.
    GameObject& hidden = Box("inactive", {0, 0, -5}, {4, 4});
    hidden.SetActive(false);
    GameObject& off = Box("disabled", {0, 0, -4}, {4, 4});
    off.GetComponent<BoxCollider2D>()->SetEnabled(false);

    Collider2D* hit = physics.OverlapPoint({0, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetGameObject().Name(), "front");
    std::vector<std::string> order;
    for (Collider2D* c : physics.OverlapPointAll({0, 0}))
        order.push_back(c->GetGameObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"front", "sameDepthAsMiddleButNewer", "middle", "back"}));

    // The front box starts at x -1.5 and the middle one at y -1.5, while the back one reaches -2
    // on both axes.
    ASSERT_NE(physics.OverlapPoint({-1.8f, -1.8f}), nullptr);  // only the back one reaches that corner
    EXPECT_EQ(physics.OverlapPoint({-1.8f, -1.8f})->GetGameObject().Name(), "back");
    EXPECT_EQ(physics.OverlapPoint({9, 9}), nullptr);
    EXPECT_TRUE(physics.OverlapPointAll({9, 9}).empty());
}

TEST_F(PhysicsFixture, AQuerySeesAMoveMadeThisFrame) {
    GameObject& piece = Box("piece", {0, 0, 0});
    world.Tick();
    // The body was built at 0 by the step above, and no step follows this move. The queries must
    // therefore take up the new transform themselves.
    piece.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({5, 0}), piece.GetComponent<BoxCollider2D>());
}

// Builds one collider on a given object, with a point that must be inside it and one that must
// not.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;
    Vec2 inside, outside;
};

class ColliderShapes : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapes, ContainPointsWhereTheTransformPutsThem) {
    GameObject& o = world.CreateObject("shape");
    GetParam().build(o);
    Collider2D* c = o.GetComponent<Collider2D>();
    // Asks the collider directly before any step has run, so this answer needs no physics body.
    EXPECT_TRUE(c->OverlapPoint(GetParam().inside));
    EXPECT_FALSE(c->OverlapPoint(GetParam().outside));
    // The physics body is built from the same outline: a step with it runs and the query agrees.
    world.Tick();
    EXPECT_EQ(physics.OverlapPoint(GetParam().inside), c);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapes,
    ::testing::Values(ShapeCase{"OffsetBox",
                                [](GameObject& o) {
                                    // Spans x 2 to 4 and y -0.5 to 0.5. The outside point (0.5, 0)
                                    // would be inside if the offset were dropped.
                                    auto& b = o.AddComponent<BoxCollider2D>();
                                    b.SetSize({2, 1});
                                    b.SetOffset({3, 0});
                                },
                                {3.9f, 0.4f},
                                {0.5f, 0}},
                      ShapeCase{"RotatedBox",
                                [](GameObject& o) {
                                    // The long side of 4 now runs along y, up to 2. The two test
                                    // points would swap their answers without the rotation.
                                    o.GetTransform().SetRotation(90);
                                    o.AddComponent<BoxCollider2D>().SetSize({4, 0.5f});
                                },
                                {0, 1.9f},
                                {1.9f, 0}},
                      ShapeCase{"ScaledCircle",
                                [](GameObject& o) {
                                    o.GetTransform().SetPosition({1, 1, 0});
                                    // The larger scale makes the radius 0.5 * 2 = 1, so the circle
                                    // reaches y 2 although the y scale is 1. The point (2.1, 1)
                                    // lies just past its right side.
                                    o.GetTransform().SetLocalScale({2, 1, 1});
                                    o.AddComponent<CircleCollider2D>().SetRadius(
                                        0.5f);  // radius follows the larger scale
                                },
                                {1, 1.9f},
                                {2.1f, 1}},
                      ShapeCase{
                          "ConcavePolygon",
                          [](GameObject& o) {  // an L, clockwise, with more than eight corners counted twice
                              // The outside point (1.5, 1.5) is in the notch of the L, so filling
                              // the shape out to its convex hull would fail.
                              o.AddComponent<PolygonCollider2D>().SetPoints(
                                  {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
                          },
                          {1.5f, 0.5f},
                          {1.5f, 1.5f}},
                      ShapeCase{"ChildOfAMovedParent",
                                [](GameObject& o) {
                                    GameObject& parent = o.GetWorld().CreateObject("parent");
                                    parent.GetTransform().SetPosition({-4, 0, 0});
                                    o.GetTransform().SetParent(&parent.GetTransform(), false);
                                    // The world position is -4 + 1 = -3. The outside point (1, 0)
                                    // is where the box would be if the parent were ignored.
                                    o.GetTransform().SetLocalPosition({1, 0, 0});
                                    o.AddComponent<BoxCollider2D>();
                                },
                                {-3, 0},
                                {1, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsFixture, OutlinesBox2DWouldRejectGiveNoShapeAndNoCrash) {
    const std::vector<std::vector<Vec2>> broken = {
        {},
        {{0, 0}, {1, 1}},                  // two corners
        {{0, 0}, {1, 0}, {2, 0}},          // a line
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},  // crosses itself
        {{0, 0}, {1e-4f, 0}, {0, 1e-4f}},  // too small for Box2D
        {{0, 0}, {NAN, 0}, {1, 1}},        // not a number
    };
    for (const auto& points : broken) {
        GameObject& o = world.CreateObject("broken");
        o.AddComponent<PolygonCollider2D>().SetPoints(points);
    }
    GameObject& zeroBox = world.CreateObject("zeroBox");
    // The remaining cases go wrong by other routes than the corner list: a size of zero, a scale
    // of zero and a position that is not a number.
    zeroBox.AddComponent<BoxCollider2D>().SetSize({0, 1});
    GameObject& flat = world.CreateObject("flat");
    flat.GetTransform().SetLocalScale({0, 1, 1});
    flat.AddComponent<CircleCollider2D>();
    GameObject& lost = world.CreateObject("lost");
    lost.GetTransform().SetPosition({NAN, 0, 0});
    lost.AddComponent<BoxCollider2D>();
    // Stepping makes the physics system try to build a body for each of these objects.
    world.RunFrames(3);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.1f}), nullptr);

    // Many corners: split into pieces Box2D accepts.
    GameObject& star = world.CreateObject("star");
    std::vector<Vec2> corners;
    for (int i = 0; i < 20; ++i) {
        // Corners come every 18 degrees, in turn at radius 1 and 0.5, which gives a star with ten
        // points.
        const float a = static_cast<float>(i) * 3.14159265f / 10, r = i % 2 ? 0.5f : 1.0f;
        corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
    star.AddComponent<PolygonCollider2D>().SetPoints(corners);
    world.Tick();
    // Just inside the tip at (1, 0), so the narrow end of a point must survive the splitting.
    EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), star.GetComponent<Collider2D>());
    // At about 18 degrees and radius 0.7, this is past the inner corner at 0.5 but still within
    // the convex hull, so a hull in place of the star would be hit.
    EXPECT_EQ(physics.OverlapPoint({0.666f, 0.216f}), nullptr);  // between two points of the star
}

TEST_F(PhysicsFixture, ClosestPointLiesOnTheOutlineOrIsThePointItself) {
    GameObject& o = world.CreateObject("tree");
    o.GetTransform().SetPosition({2, 0, 0});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    // The box spans x 1 to 3 and y -1 to 1, so x is pulled from 5 to 3 and y stays at 0.5.
    const Vec2 outside = box.ClosestPoint({5, 0.5f});
    EXPECT_NEAR(outside.x, 3, 1e-5);
    EXPECT_NEAR(outside.y, 0.5f, 1e-5);
    // A point inside comes back unchanged, not moved to the nearest edge.
    EXPECT_EQ(box.ClosestPoint({2.5f, 0.5f}), Vec2(2.5f, 0.5f));
    auto& circle = world.CreateObject("c").AddComponent<CircleCollider2D>();
    const Vec2 p = circle.ClosestPoint({0, -3});
    // No radius was set, so this also relies on the default of 0.5.
    EXPECT_NEAR(p.y, -0.5f, 1e-5);
}

}  // namespace
