// Rigid bodies: body types, gravity scale, velocity, forces and impulses, and teleporting by Transform.
#include "engine/physics/tests/PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

class RigidbodyFixture : public PhysicsFixture {
protected:
    // Makes a circle of radius 0.5 with a rigid body and no recorder. The type is set before the
    // first step, so the body starts out with it.
    Rigidbody2D& Body(const std::string& name, RigidbodyType2D type, Vec3 position = {}) {
        GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        return rb;
    }
};

TEST_F(RigidbodyFixture, EachBodyTypeMovesAsItShould) {
    Rigidbody2D& dynamic = Body("dynamic", RigidbodyType2D::Dynamic, {0, 0, 0});
    Rigidbody2D& floating = Body("floating", RigidbodyType2D::Dynamic, {3, 0, 0});
    floating.SetGravityScale(0);
    Rigidbody2D& kinematic = Body("kinematic", RigidbodyType2D::Kinematic, {6, 0, 0});
    // Moves by velocity alone: one unit per second for a second takes it from 6 to 7. An impulse
    // that got through would show in y.
    kinematic.SetVelocity({1, 0});
    kinematic.AddForce({0, 100}, ForceMode2D::Impulse);  // only dynamic bodies respond
    Rigidbody2D& fixed = Body("static", RigidbodyType2D::Static, {9, 0, 0});
    fixed.AddForce({0, 100}, ForceMode2D::Impulse);

    world.RunFrames(30);  // one second
    // Free fall: about g t^2 / 2 with the integrator's small lag.
    EXPECT_NEAR(dynamic.GetTransform().Position().y, -4.9f, 0.2f);
    // Thirty steps of 9.81 / 30 add up to 9.81.
    EXPECT_NEAR(dynamic.Velocity().y, -9.81f, 0.05f);
    EXPECT_EQ(floating.GetTransform().Position(), Vec3(3, 0, 0));
    EXPECT_NEAR(kinematic.GetTransform().Position().x, 7, 1e-3);
    EXPECT_NEAR(kinematic.GetTransform().Position().y, 0, 1e-5);
    EXPECT_EQ(fixed.GetTransform().Position(), Vec3(9, 0, 0));
}

TEST_F(RigidbodyFixture, ImpulsesForcesAndVelocitiesFollowTheMass) {
    Rigidbody2D& jumper = Body("jumper", RigidbodyType2D::Dynamic);
    jumper.SetGravityScale(0);
    jumper.SetMass(2);
    // Divided by the mass of 2, the impulse of 8 gives a velocity of 4.
    jumper.AddForce({0, 8}, ForceMode2D::Impulse);  // before the body exists: kept for the first step
    world.Tick();
    EXPECT_NEAR(jumper.Velocity().y, 4, 1e-4);

    jumper.SetVelocity({0, 0});
    // The gain is 6 / 2 / 30 = 0.1. The velocity was set to zero first, so nothing is left over
    // from the impulse.
    jumper.AddForce({6, 0});  // 6 N on 2 kg for 1/30 s
    world.Tick();
    EXPECT_NEAR(jumper.Velocity().x, 0.1f, 1e-4);
    world.Tick();
    EXPECT_NEAR(jumper.Velocity().x, 0.1f, 1e-4);  // a force lasts one step

    // With drag the spin would slow down; without it, 90 degrees per second turns the body by 90
    // in 30 frames.
    jumper.SetAngularDrag(0);
    jumper.SetAngularVelocity(90);
    world.RunFrames(30);
    EXPECT_NEAR(jumper.GetTransform().Rotation(), 90, 1.0f);
}

TEST_F(RigidbodyFixture, MovingTheTransformTeleportsTheBodyEvenAsleep) {
    GameObject& floor = world.CreateObject("floor");
    floor.GetTransform().SetPosition({0, -1, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
    floor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    // The floor's top is at -1 + 0.5 = -0.5, so a ball of radius 0.5 at y 0 already rests on it
    // and can fall asleep.
    Rigidbody2D& ball = Body("ball", RigidbodyType2D::Dynamic, {0, 0, 0.5f});
    world.RunFrames(90);
    // Checked first, since the wake-up below would prove nothing if the ball had never slept.
    EXPECT_FALSE(ball.IsAwake());

    ball.GetTransform().SetPosition({4, 3, 0.5f});
    world.Tick();
    EXPECT_TRUE(ball.IsAwake());
    EXPECT_NEAR(ball.GetTransform().Position().x, 4, 1e-4);
    EXPECT_LT(ball.GetTransform().Position().y, 3);     // falling again from there
    EXPECT_EQ(ball.GetTransform().Position().z, 0.5f);  // depth is the game's, never the physics'
}

TEST_F(RigidbodyFixture, ARealBodyBouncesOffATransformDrivenWallWithoutMovingIt) {
    GameObject& wall = world.CreateObject("wall");
    wall.GetTransform().SetPosition({2, 0, 0});
    wall.AddComponent<BoxCollider2D>().SetSize({1, 10});
    Rigidbody2D& ball = Body("ball", RigidbodyType2D::Dynamic);
    ball.SetGravityScale(0);
    ball.SetVelocity({5, 0});
    world.RunFrames(30);
    // The bound lets the ball either stop or bounce back, but not keep moving to the right.
    EXPECT_LT(ball.Velocity().x, 0.01f);
    // The wall's near face is at 1.5, so the ball's centre can get no further than 1, with a
    // little slack for the solver.
    EXPECT_LT(ball.GetTransform().Position().x, 1.01f);
    EXPECT_EQ(wall.GetTransform().Position(), Vec3(2, 0, 0));
}

TEST_F(RigidbodyFixture, AddingOrRemovingARigidBodyRemakesTheObjectsBody) {
    GameObject& piece = Box("piece", {0, 0, 0});
    world.Tick();
    // Added after a step has already made a body without it, so the change must take effect on a
    // running object.
    auto& rb = piece.AddComponent<Rigidbody2D>();
    world.RunFrames(10);
    EXPECT_LT(piece.GetTransform().Position().y, -0.1f);  // now it falls
    world.Destroy(rb);
    // Destruction waits for the end of the frame, so this step may still move the piece; y is read
    // afterwards.
    world.Tick();
    const float y = piece.GetTransform().Position().y;
    world.RunFrames(5);
    // Compared exactly, because a dynamic body left behind would go on falling. The count below
    // also shows that no second body remains.
    EXPECT_EQ(piece.GetTransform().Position().y, y);  // Transform-driven again
    EXPECT_EQ(physics.BodyCount(), 1);
}

}  // namespace
