// A finger on a paint area paints, through the same wiring a run of the game has.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempDir.h"

using namespace Mossaria;

namespace {

// Starts the engine headless with a temporary profile, puts a camera and a paintable sprite in the
// world, and drags one finger across it by injecting pointer events. The covered fraction must go
// from exactly zero to something above it.
TEST(PaintInputTest, AFingerOnTheAreaPaintsThroughTheRunsWiring) {
    const MossariaTest::TempDir profile("mossaria-paint-input-profile");
    Options options;
    options.headless = true;
    options.profileDir = profile.String();
    Engine::World world;
    EngineContext context;
    context.world = &world;
    ASSERT_TRUE(InstallEngine(context, options));

    world.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    Engine::GameObject& area = world.CreateObject("area");
    area.AddComponent<Engine::SpriteRenderer>(Engine::SpriteAsset{"axolotl/body"}, Engine::Color::White());
    auto& layer = area.AddComponent<Engine::PaintLayer>();
    world.Tick();  // the canvas exists once a frame is drawn
    ASSERT_TRUE(layer.IsInitialized());
    EXPECT_EQ(layer.CoveredFraction(), 0.0f);

    auto* input = world.GetSystem<Engine::InputSystem>();
    ASSERT_NE(input, nullptr);
    // Turns a world point into the screen position an event carries, through the main camera made
    // above; the drag runs from x -0.3 to 0.3 across the sprite's middle.
    auto at = [](float x, float y) { return Engine::Camera::Main()->WorldToScreen({x, y, 0}); };
    Engine::PointerEventData e;
    e.finger = 0;
    e.phase = Engine::PointerPhase::Began;
    e.screen = at(-0.3f, 0);
    input->Inject(e);
    // A tick after each event gives press, move and lift a frame of their own, as with a real
    // finger.
    world.Tick();
    e.phase = Engine::PointerPhase::Moved;
    e.screen = at(0.3f, 0);
    input->Inject(e);
    world.Tick();
    // The screen position is left as it was, so the finger lifts where the move ended.
    e.phase = Engine::PointerPhase::Ended;
    input->Inject(e);
    world.Tick();
    EXPECT_GT(layer.CoveredFraction(), 0.0f);

    world.NotifyQuit();
    ShutdownEngine(context, options);
}

}  // namespace
