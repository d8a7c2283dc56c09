// The drag demo scene, headless: the mouse drags the box onto the goal, which lights up (in the picture too)
// while they touch and goes dark once the box has left.
#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/demo/DragDemoScene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

using namespace Engine;

namespace {

class DragDemo : public ::testing::Test {
protected:
    // The assets directory is set for the whole process, so the old value is saved before the body
    // replaces it, and the destructor puts it back for later tests.
    DragDemo() : _previousAssets(AssetPaths::AssetsDir()) {
        AssetPaths::SetAssetsDir(DragDemoAssetsDir());
        world.MakeCurrent();
    }
    ~DragDemo() override { AssetPaths::SetAssetsDir(_previousAssets); }

    // Input takes screen positions, so the world point goes through the main camera; BuildDragDemo
    // must have run first. Each event gets a frame of its own, so contacts are worked out at every
    // position of the drag.
    void Mouse(PointerPhase phase, Vec3 at) {
        input.Inject({0, phase, Camera::Main()->WorldToScreen(at), {}, true});
        world.Tick();
    }
    Color GoalPixel() {
        const Vec2 p = Camera::Main()->WorldToScreen({2, 0.6f, 0});  // inside the goal, above the box
        return render.ReadScreen().At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Declared before the systems, because members are initialised in this order and each
    // reference below comes from AddSystem.
    World world;
    RenderSystem& render =
        world.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(1280, 800)));
    PhysicsSystem& physics = world.AddSystem(std::make_unique<PhysicsSystem>(world));
    InputSystem& input = world.AddSystem(std::make_unique<InputSystem>(world));

private:
    std::filesystem::path _previousAssets;
};

TEST_F(DragDemo, TheGoalLightsUpWhileTheDraggedBoxTouchesIt) {
    BuildDragDemo(world);
    world.Tick();
    const GoalLamp* lamp = world.FindObjectOfType<GoalLamp>();
    GameObject* box = world.Find("box");
    ASSERT_TRUE(lamp && box);
    EXPECT_FALSE(lamp->IsLit());
    const Color dark = GoalPixel();

    Mouse(PointerPhase::Began, {-3, 0, 0});
    // Ten moves from -2.5 to 2, the limit lying just past 2 to include the last. The box first
    // reaches the goal at x 0.5, where its right edge is at 1.1.
    for (float x = -2.5f; x <= 2.01f; x += 0.5f)
        Mouse(PointerPhase::Moved, {x, 0, 0});
    world.Tick();
    EXPECT_TRUE(lamp->IsLit());
    EXPECT_NEAR(box->GetTransform().Position().x, 2, 1e-4);
    const Color lit = GoalPixel();
    // By the tints alone, red plus green minus blue is 1.7 when lit and 0.35 when dim, well over
    // the margin of 0.5.
    EXPECT_GT(lit.r + lit.g - lit.b, dark.r + dark.g - dark.b + 0.5f);  // yellow against blue-grey

    Mouse(PointerPhase::Moved, {5, 3, 0});
    Mouse(PointerPhase::Ended, {5, 3, 0});
    world.Tick();
    EXPECT_FALSE(lamp->IsLit());
    // One change to lit and one to dark; flicker during the drag would give more.
    EXPECT_EQ(lamp->Changes(), 2);
    EXPECT_EQ(box->GetTransform().Position().XY(), Vec2(5, 3));
}

TEST_F(DragDemo, AMousePressBesideTheBoxMovesNothing) {
    BuildDragDemo(world);
    // Misses the box, which spans x -3.6 to -2.4. An object is picked up on Began alone, so the
    // later move holds nothing.
    Mouse(PointerPhase::Began, {-5, 2, 0});
    Mouse(PointerPhase::Moved, {2, 0, 0});
    Mouse(PointerPhase::Ended, {2, 0, 0});
    EXPECT_EQ(world.Find("box")->GetTransform().Position(), Vec3(-3, 0, 0));
    EXPECT_FALSE(world.FindObjectOfType<GoalLamp>()->IsLit());
}

}  // namespace
