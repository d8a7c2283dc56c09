// What the device keeps of rasterised sprites: a few steps of an animated scale, a byte budget that drops the
// least recently drawn, and what a scene left behind freed once the next one has shown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeldBytes.h"
#include "engine/render/tests/RenderFixture.h"

namespace Engine::Testing {
namespace {

constexpr std::int64_t Square(int side) {
    return std::int64_t{side} * side * 4;
}

class RasterMemory : public ::testing::TestWithParam<bool> {
protected:
    RenderFixture f{GetParam()};
    RenderDevice& Device() { return f.render->Device(); }
};

TEST_P(RasterMemory, AnimatedScaleKeepsItsLastStepsNotEveryStepItPassed) {
    SpriteRenderer& red = f.Sprite("red", {0, 0, 0});
    // 10 to 300 pixels (20 per unit) over three seconds passes some forty size steps of 9 %.
    for (int frame = 0; frame <= 90; ++frame) {
        const float side = 0.5f + 14.5f * static_cast<float>(frame) / 90.0f;
        red.GetTransform().SetLocalScale({side, side, 1});
        f.world->Tick();
    }
    for (int frame = 0; frame < 10; ++frame)
        f.world->Tick();
    // The raster at the size it came to rest at, and at most three steps (none above 304 pixels).
    EXPECT_GT(Device().RasterBytes(), 0);
    EXPECT_LE(Device().RasterBytes(), Square(300) + 3 * Square(304));
    EXPECT_TRUE(Near(RenderFixture::At(f.Frame(), {0, 0}), {1, 0, 0}));
}

TEST_P(RasterMemory, OverTheBudgetTheLeastRecentlyDrawnGoButNeverThisFramesOwn) {
    Device().SetRasterBudget(Square(110) * 2);  // about two sprites of 100 pixels
    const std::int64_t before = HeldBytes::Of(Held::SpriteRasters);
    // One sprite after another, each shown alone for a while at 100 pixels wide (at most that tall).
    const std::pair<const char*, float> shown[] = {{"red", 5},     {"blue", 2.5f},  {"white", 5},
                                                   {"disc", 2.5f}, {"arrow", 2.5f}, {"footed", 2.5f}};
    for (const auto& [name, scale] : shown) {
        SpriteRenderer& s = f.Sprite(name, {0, 0, 0});
        s.GetTransform().SetLocalScale({scale, scale, 1});
        for (int frame = 0; frame < 6; ++frame)
            f.world->Tick();
        EXPECT_LE(Device().RasterBytes(), Square(110) * 2) << name;
        f.world->Destroy(s.GetGameObject());
        f.world->Tick();
    }
    EXPECT_EQ(HeldBytes::Of(Held::SpriteRasters) - before, Device().RasterBytes());

    // A frame that needs more than the budget still draws everything it shows.
    Device().SetRasterBudget(1);
    f.Sprite("red", {-3, 0, 0}).GetTransform().SetLocalScale({5, 5, 1});
    f.Sprite("blue", {3, 0, 0}).GetTransform().SetLocalScale({5, 5, 1});
    for (int frame = 0; frame < 5; ++frame) {
        const Image img = f.Frame();
        EXPECT_TRUE(Near(RenderFixture::At(img, {-3, 0}), {1, 0, 0})) << frame;
        EXPECT_TRUE(Near(RenderFixture::At(img, {3, 0}), {0, 0, 1})) << frame;
    }
}

// The bytes of rasters after a few frames of one frame's sprites: (name, scale, sorting order, raster share).
struct Drawn {
    const char* name;
    float scale;
    int order;
    float share;
};
std::int64_t RasterBytesOf(bool software, std::initializer_list<Drawn> sprites, Image* seen = nullptr) {
    RenderFixture g{software};
    for (const Drawn& d : sprites) {
        SpriteRenderer& s = g.Sprite(d.name, {0, 0, 0});
        s.GetTransform().SetLocalScale({d.scale, d.scale, 1});
        s.SetSortingOrder(d.order);
        s.SetRasterScale(d.share);
    }
    g.world->RunFrames(10);
    if (seen) *seen = g.Frame();
    return g.render->Device().RasterBytes();
}

TEST_P(RasterMemory, WhatAnOpaquePictureOverTheWholeScreenHidesIsNeitherRasterisedNorDrawn) {
    // A long-lived backdrop behind a scene's own: the scene's covers every pixel (400 pixels wide over the
    // 320x200 screen), so the one behind costs neither its raster nor its drawing. A cover with
    // transparent parts (the red's round corners) hides nothing, even where its corners lie off the screen.
    struct Case {
        const char* cover;
        float scale;
        const char* behind;
        Color seen;
        bool behindKept;
    };
    const Case cases[] = {{"blue", 10, "red", {0, 0, 1}, false}, {"red", 20, "blue", {1, 0, 0}, true}};
    for (const Case& c : cases) {
        const std::int64_t alone = RasterBytesOf(GetParam(), {{c.cover, c.scale, -100, 1}});
        Image img;
        const std::int64_t both =
            RasterBytesOf(GetParam(), {{c.behind, 2, -1000, 1}, {c.cover, c.scale, -100, 1}}, &img);
        EXPECT_TRUE(Near(RenderFixture::At(img, {0, 0}), c.seen)) << c.cover;
        EXPECT_TRUE(Near(RenderFixture::At(img, {-7.9f, 4.9f}), c.seen)) << c.cover;
        if (c.behindKept)
            EXPECT_GT(both, alone) << c.cover;
        else
            EXPECT_EQ(both, alone) << c.cover;
    }
}

TEST_P(RasterMemory, ASoftPictureIsRasterisedAtItsShareOfTheDrawnSizeAndStretched) {
    // 200 pixels drawn: a quarter share holds about a sixteenth of the bytes; shares out of range are
    // brought back (none or less to the smallest, more than one or not a number to one).
    auto bytes = [&](float share, Image* img = nullptr) {
        return RasterBytesOf(GetParam(), {{"blue", 5, 0, share}}, img);
    };
    const std::int64_t sharp = bytes(1);
    Image quarter;
    const std::int64_t soft = bytes(0.25f, &quarter);
    EXPECT_NEAR(static_cast<double>(soft) * 16 / static_cast<double>(sharp), 1.0, 0.3);
    EXPECT_TRUE(Near(RenderFixture::At(quarter, {0, 0}), {0, 0, 1}));
    EXPECT_TRUE(Near(RenderFixture::At(quarter, {4.5f, -4.5f}), {0, 0, 1}));
    EXPECT_TRUE(Near(RenderFixture::At(quarter, {5.5f, 0}), kBackground));
    EXPECT_EQ(bytes(0), bytes(SpriteRenderer::kMinRasterScale));
    EXPECT_LT(bytes(0), soft);
    EXPECT_EQ(bytes(3), sharp);
    EXPECT_EQ(bytes(std::nanf("")), sharp);
}

// Two scenes that share the red sprite: once the second has shown for a second, only its own rasters are
// left, as many bytes as when it is the only scene ever shown.
class SceneRasters : public ::testing::TestWithParam<bool> {
protected:
    SceneRasters() {
        AssetPaths::SetAssetsDir(std::filesystem::path(MOSSARIA_SOURCE_DIR) / "engine/render/tests/data");
        SpriteAssets::Clear();
        world.MakeCurrent();
        render = &world.AddSystem(
            std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(kW, kH, GetParam())));
        world.RegisterScene("A", [](World& w) { Build(w, "white"); });
        world.RegisterScene("B", [](World& w) { Build(w, "blue"); });
    }
    static void Build(World& w, const char* other) {
        GameObject& cam = w.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        for (const auto& [name, x] : {std::pair{"red", -3.0f}, std::pair{other, 3.0f}}) {
            GameObject& o = w.CreateObject(name);
            o.GetTransform().SetPosition({x, 0, 0});
            o.GetTransform().SetLocalScale({4, 4, 1});
            o.AddComponent<SpriteRenderer>(SpriteAsset{name});
        }
    }
    std::int64_t Settled(const char* scene) {
        world.LoadScene(scene);
        world.RunFrames(RenderSystem::kSceneSettleFrames + 5);
        return render->Device().RasterBytes();
    }

    World world;
    RenderSystem* render = nullptr;
};

TEST_P(SceneRasters, WhatTheLeftSceneAloneUsedIsFreedOnceTheNextHasShown) {
    const std::int64_t onlyB = Settled("B");
    ASSERT_GT(onlyB, 0);
    Settled("A");
    EXPECT_GT(render->Device().RasterBytes(), 0);
    EXPECT_EQ(Settled("B"), onlyB);
}

std::string BackendName(const ::testing::TestParamInfo<bool>& backend) {
    return backend.param ? "software" : "gl";
}
INSTANTIATE_TEST_SUITE_P(Backends, RasterMemory, ::testing::Values(false, true), BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, SceneRasters, ::testing::Values(false, true), BackendName);

}  // namespace
}  // namespace Engine::Testing
