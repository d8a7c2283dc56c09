// A child follows its parent through translation, rotation and scale.
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace Engine;

namespace {

// Checks world positions derived through a parent, and how reparenting changes them. Positions are
// compared with a tolerance of 1e-4, because rotation and scale leave small rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, ChildFollowsParent) {
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    parent.GetTransform().SetPosition({2, 3, -1});
    ExpectNear(child.GetTransform().Position(), {3, 3, -1});
    parent.GetTransform().SetRotation(90);
    // A quarter turn carries the offset (1, 0) to (0, 1), so the child sits at (2, 3 + 1).
    // Doubling the parent's scale next stretches that offset to 2 and gives y = 5.
    ExpectNear(child.GetTransform().Position(), {2, 4, -1});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    ExpectNear(child.GetTransform().Position(), {2, 5, -1});
    EXPECT_NEAR(child.GetTransform().Rotation(), 90, 1e-4);
    // Setting a world position round-trips through the parent's space.
    child.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child.GetTransform().Position(), {0, 0, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPlaceAndRefusesCycles) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    a.GetTransform().SetPosition({5, 0, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    b.GetTransform().SetPosition({1, 1, 0});
    b.GetTransform().SetParent(&a.GetTransform());
    // The local values are recomputed to hold the world place: under a parent at x = 5 with scale
    // 2, b needs local position (-2, 0.5, 0) and scale 0.5.
    ExpectNear(b.GetTransform().Position(), {1, 1, 0});
    ExpectNear(b.GetTransform().LossyScale(), {1, 1, 1});
    a.GetTransform().SetParent(&b.GetTransform());  // would be a cycle
    // The refused call changes nothing: a stays a root and b stays its only child.
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);
    EXPECT_EQ(&b.GetTransform().Root(), &a.GetTransform());
}

}  // namespace
