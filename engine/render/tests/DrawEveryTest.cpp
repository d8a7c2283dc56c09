// Long automated runs draw one frame in N: the device is spared, a forced redraw is not.
#include <gtest/gtest.h>

#include "engine/render/tests/RenderFixture.h"

using namespace Engine;
using Engine::Testing::RenderFixture;

TEST(DrawEvery, OnlyEveryNthChangingFrameReachesTheDeviceButARequestedRedrawAlwaysDoes) {
    RenderFixture f;
    SpriteRenderer& s = f.Sprite("red", {0, 0, 0});
    f.world->Tick();
    ASSERT_EQ(f.render->FramesDrawn(), 1);
    f.render->SetDrawEvery(3);
    for (int i = 1; i <= 9; ++i) {
        s.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        f.world->Tick();
    }
    EXPECT_EQ(f.render->FramesDrawn(), 1 + 3);
    const auto before = f.render->FramesDrawn();
    f.render->RequestRedraw();
    f.world->Tick();
    EXPECT_EQ(f.render->FramesDrawn(), before + 1);
    f.render->SetDrawEvery(0);  // back to every frame
    for (int i = 1; i <= 4; ++i) {
        s.GetTransform().SetPosition({-0.1f * static_cast<float>(i), 0, 0});
        f.world->Tick();
    }
    EXPECT_EQ(f.render->FramesDrawn(), before + 1 + 4);
}
