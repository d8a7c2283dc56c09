// Sprites drawn headless on both backends: position, depth order, flips, tints, pivots, culling.
#include <gtest/gtest.h>

#include "engine/render/tests/RenderFixture.h"

namespace Engine::Testing {
namespace {

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

class SpriteDraw : public ::testing::TestWithParam<bool> {
protected:
    RenderFixture f{GetParam()};
};

TEST_P(SpriteDraw, SpriteCentreHasItsColourAndTheRestIsBackground) {
    f.Sprite("red", {2, 1, 0});
    const Image img = f.Frame();
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);
    EXPECT_TRUE(Near(RenderFixture::At(img, {2, 1}), kRed));
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, 0}), kBackground));
    // The sprite is one world unit wide: 0.6 units from its centre is outside it.
    EXPECT_TRUE(Near(RenderFixture::At(img, {2.6f, 1}), kBackground));
}

TEST_P(SpriteDraw, NearerSpriteCoversFartherWhateverTheCreationOrder) {
    struct Case {
        float redZ, blueZ;
        int redOrder, blueOrder;
        Color expected;
    };
    const Case cases[] = {
        {-1, 0, 0, 0, kRed},   // red nearer
        {1, 0, 0, 0, kBlue},   // blue nearer
        {0, 0, 5, 0, kRed},    // same depth: higher sorting order on top
        {0, 0, -5, 0, kBlue},  //
        {-1, 0, -5, 9, kRed},  // depth wins over sorting order
    };
    for (const Case& c : cases) {
        RenderFixture local(GetParam());
        SpriteRenderer& red = local.Sprite("red", {0, 0, c.redZ});
        SpriteRenderer& blue = local.Sprite("blue", {0, 0, c.blueZ});
        red.SetSortingOrder(c.redOrder);
        blue.SetSortingOrder(c.blueOrder);
        EXPECT_TRUE(Near(RenderFixture::At(local.Frame(), {0, 0}), c.expected))
            << "red z " << c.redZ << " order " << c.redOrder;
        // Blue is larger than red, so its rim shows either way.
        EXPECT_TRUE(Near(RenderFixture::At(local.render->ReadScreen(), {0.8f, 0}), kBlue));
    }
}

TEST_P(SpriteDraw, FlipsMirrorTheArrow) {
    struct Case {
        bool flipX, flipY;
        float scaleX;
        bool pointsRight;
    };
    const Case cases[] = {{false, false, 1, true},
                          {true, false, 1, false},
                          {false, false, -1, false},
                          {true, false, -1, true},
                          {false, true, 1, true}};
    for (const Case& c : cases) {
        RenderFixture local(GetParam());
        SpriteRenderer& arrow = local.Sprite("arrow", {0, 0, 0});
        arrow.SetFlipX(c.flipX);
        arrow.SetFlipY(c.flipY);
        arrow.GetTransform().SetLocalScale({c.scaleX, 1, 1});
        const Image img = local.Frame();
        // The head is wide beside the tip end, the shaft thin: off the axis only the head shows.
        const Color right = RenderFixture::At(img, {0.35f, 0.3f}),
                    left = RenderFixture::At(img, {-0.35f, 0.3f});
        EXPECT_TRUE(Near(c.pointsRight ? right : left, kGreen)) << c.flipX << c.scaleX;
        EXPECT_TRUE(Near(c.pointsRight ? left : right, kBackground)) << c.flipX << c.scaleX;
    }
}

TEST_P(SpriteDraw, TintMultipliesColourAndAlpha) {
    struct Case {
        const char* sprite;
        Color tint;
        Color expected;
    };
    const Case cases[] = {
        {"white", {0.5f, 1, 0.25f, 1}, {0.5f, 1, 0.25f}},
        {"red", {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0, 0}},
        {"red", {1, 1, 1, 0.5f}, {0.5f, 0, 0}},  // half transparent over black
        {"red", {1, 1, 1, 0}, kBackground},
    };
    for (const Case& c : cases) {
        RenderFixture local(GetParam());
        local.Sprite(c.sprite, {0, 0, 0}, c.tint);
        EXPECT_TRUE(Near(RenderFixture::At(local.Frame(), {0, 0}), c.expected)) << c.sprite;
    }
}

// A picture without a see-through pixel may be copied rather than blended: it must look the same, faded
// or turned (a turned picture has see-through corners), over what lies beneath it.
TEST_P(SpriteDraw, AnOpaquePictureShowsWhatIsBeneathWhenFadedOrTurned) {
    struct Case {
        float alpha, rotation;
        Vec2 at;
        Color expected;
    };
    const Case cases[] = {
        {1, 0, {0, 0}, kBlue},
        {1, 0, {0.95f, 0.95f}, kBlue},       // its own corner
        {0.5f, 0, {0, 0}, {0.5f, 0, 0.5f}},  // half over the red beneath
        {1, 45, {0, 0}, kBlue},              //
        {1, 45, {0.95f, 0.95f}, kRed},       // the corner turned away shows the red
        {0.5f, 45, {0.95f, 0.95f}, kRed},    //
    };
    for (const Case& c : cases) {
        RenderFixture local(GetParam());
        SpriteRenderer& under = local.Sprite("red", {0, 0, 1});
        under.GetTransform().SetLocalScale({3, 3, 1});
        SpriteRenderer& blue = local.Sprite("blue", {0, 0, 0}, {1, 1, 1, c.alpha});
        blue.GetTransform().SetRotation(c.rotation);
        // Twice: the first frame makes the raster, the second draws from the cache.
        local.Frame();
        EXPECT_TRUE(Near(RenderFixture::At(local.Frame(), c.at), c.expected))
            << "alpha " << c.alpha << " rotation " << c.rotation << " at " << c.at.x;
    }
}

TEST_P(SpriteDraw, RotationScaleAndPivot) {
    // "footed" (1 x 2 units) has its pivot at the bottom middle: it stands on its position.
    SpriteRenderer& s = f.Sprite("footed", {0, -2, 0});
    Image img = f.Frame();
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, -0.2f}), {1, 1, 0}));
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, -2.2f}), kBackground));
    // Turned a quarter counter-clockwise it lies towards negative x.
    s.GetTransform().SetRotation(90);
    img = f.Frame();
    EXPECT_TRUE(Near(RenderFixture::At(img, {-1.5f, -2}), {1, 1, 0}));
    EXPECT_TRUE(Near(RenderFixture::At(img, {1.5f, -2}), kBackground));
    const Rect b = s.WorldBounds();
    EXPECT_NEAR(b.x, -2, 1e-3);
    EXPECT_NEAR(b.w, 2, 1e-3);
    EXPECT_NEAR(b.h, 1, 1e-3);
    // Scale 2: the red sprite covers two units.
    SpriteRenderer& red = f.Sprite("red", {5, 2, -1});
    red.GetTransform().SetLocalScale({2, 2, 1});
    img = f.Frame();
    EXPECT_TRUE(Near(RenderFixture::At(img, {5.8f, 2}), kRed));
    EXPECT_TRUE(Near(RenderFixture::At(img, {6.2f, 2}), kBackground));
}

TEST_P(SpriteDraw, DisabledInactiveMissingAndOffscreenSpritesDrawNothing) {
    f.Sprite("red", {0, 0, 0}).SetEnabled(false);
    SpriteRenderer& hidden = f.Sprite("red", {1, 0, 0});
    hidden.GetGameObject().SetActive(false);
    f.Sprite("no/such/sprite", {2, 0, 0});
    f.Sprite("../escape", {3, 0, 0});
    f.Sprite("red", {100, 0, 0});
    const auto commands = f.render->BuildFrame(*f.world);
    for (const DrawCommand& c : commands)
        EXPECT_NE(c.kind, DrawCommand::Kind::Sprite) << c.name;
    const Image img = f.Frame();
    for (float x : {0.f, 1.f, 2.f, 3.f})
        EXPECT_TRUE(Near(RenderFixture::At(img, {x, 0}), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Backends, SpriteDraw, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Software" : "OpenGL"; });

}  // namespace
}  // namespace Engine::Testing
