// Cameras (screen <-> world, aspect, several cameras, offscreen targets), the still-screen rule, overlays,
// screenshots, SDL event listeners and the SVG header parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/DrawList.h"
#include "engine/render/sdl/SdlEvents.h"
#include "engine/render/tests/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace Engine::Testing {
namespace {

// The orthographic size is half the visible height: 200 px over 2 x 5 units gives 20 px per unit,
// and 320 / 20 gives the 16 units of width.
TEST(CameraMapping, VisibleHeightIsTenUnitsAndWidthFollowsTheAspect) {
    RenderFixture f;
    Camera* main = Camera::Main();
    ASSERT_EQ(main, f.camera);
    EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 20);
    const Rect view = main->ViewRect();
    EXPECT_FLOAT_EQ(view.h, 10);
    EXPECT_FLOAT_EQ(view.w, 16);
    struct Case {
        Vec2 screen;
        Vec3 world;
    };
    // Screen y runs down and world y runs up. For {180, 40}, x is (180 - 160) / 20 = 1 and y is
    // (100 - 40) / 20 = 3.
    const Case cases[] = {
        {{160, 100}, {0, 0, 0}}, {{0, 0}, {-8, 5, 0}}, {{320, 200}, {8, -5, 0}}, {{180, 40}, {1, 3, 0}}};
    for (const Case& c : cases) {
        const Vec3 w = main->ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        const Vec2 back = main->WorldToScreen(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
    // A moved camera shifts the mapping; a larger size shows more.
    f.camera->GetTransform().SetPosition({3, -1, -10});
    f.camera->SetOrthographicSize(10);
    // The middle of the screen maps to the camera's own position at any size, so this point checks
    // the move alone; the pixels per unit below check the size.
    const Vec3 centre = main->ScreenToWorld(Vec2{160, 100});
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, -1, 1e-4);
    EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 10);
}

TEST(CameraMapping, MainIsTheTaggedCameraElseTheShallowestScreenCamera) {
    RenderFixture f;
    GameObject& extra = f.world->CreateObject("extra");
    Camera& other = extra.AddComponent<Camera>();
    other.SetDepth(-5);
    EXPECT_EQ(Camera::Main(), f.camera);  // the tag wins
    // An inactive camera no longer counts, even with the tag, so the choice falls to the other
    // one.
    f.camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &other);
    other.SetTargetSize(64, 64);
    EXPECT_EQ(Camera::Main(), nullptr);  // a camera drawing into an image is never the main one
    // With the tagged camera inactive and the other destroyed, Main has to give null and not a
    // pointer to the dead camera.
    f.world->Destroy(extra);
    f.world->Tick();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraMapping, DeeperCamerasDrawOverAndOffscreenCamerasDrawIntoTheirImage) {
    RenderFixture f;
    f.Sprite("red", {0, 0, 0});
    f.Sprite("blue", {20, 0, 0});
    // A second camera looking at the blue sprite, drawn on top without clearing.
    GameObject& o = f.world->CreateObject("overlay camera");
    o.GetTransform().SetPosition({20, 0, -10});
    Camera& second = o.AddComponent<Camera>();
    second.SetDepth(1);
    // Without a clear, the first camera's picture stays under this one; clearing would wipe the
    // red that is checked at x 168.
    second.SetClearFlags(Camera::ClearFlags::Nothing);
    // 200 px over 40 units is 5 px per unit, so blue spans x 155 to 165 and the probe at 168 falls
    // just outside it.
    second.SetOrthographicSize(20);  // blue (2 units) shows 10 px wide at the centre
    Image img = f.Frame();
    EXPECT_TRUE(Near(img.At(160, 100), {0, 0, 1}));
    EXPECT_TRUE(Near(img.At(168, 100), {1, 0, 0}));  // the first camera's red shows around it
    // As a photo camera it draws only into its image, of its own size.
    second.SetTargetSize(64, 48);
    second.SetClearFlags(Camera::ClearFlags::SolidColor);
    second.SetBackgroundColor({0, 1, 0, 1});
    second.SetOrthographicSize(2);
    img = f.Frame();
    // The same pixel was blue before: with a target size set, the second camera no longer touches
    // the screen.
    EXPECT_TRUE(Near(img.At(160, 100), {1, 0, 0}));
    const Image photo = second.Capture();
    ASSERT_EQ(photo.width, 64);
    ASSERT_EQ(photo.height, 48);
    EXPECT_EQ(photo.channels, 3);
    EXPECT_TRUE(Near(photo.At(32, 24), {0, 0, 1}));
    EXPECT_TRUE(Near(photo.At(2, 2), {0, 1, 0}));
    // The scale follows the image's height, not the window's: 48 px over 2 x 2 units is 12. Blue
    // is then 24 px wide, which leaves the corner at (2, 2) to the green background.
    EXPECT_FLOAT_EQ(second.PixelsPerUnit(), 12);
}

// Counts drawn frames around single changes. The steps build on each other: each one starts from
// the state the previous one left, so their order matters.
TEST(StillScreen, UnchangedFramesAreNotDrawnAgain) {
    RenderFixture f;
    SpriteRenderer& s = f.Sprite("red", {0, 0, 0});
    f.world->RunFrames(5);
    // Five frames ran, but only the first had anything new to show.
    EXPECT_EQ(f.render->FramesDrawn(), 1);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool redraws;
    };
    int overlayValue = 0;
    // The overlay captures the value by reference, so a later step changes its text just by
    // raising the number. The tick that follows absorbs the redraw caused by adding the overlay,
    // which would otherwise be charged to the "nothing" step.
    f.render->AddOverlay(5, [&](DrawList& d) { d.Text(std::to_string(overlayValue), {0, 0, 50, 50}, {}); });
    f.world->Tick();
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"moved",
         [&] {
             s.GetTransform().SetPosition({1, 0, 0});
         },
         true},
        {"tinted",
         [&] {
             s.SetColor({0, 1, 0, 1});
         },
         true},
        {"same tint again",
         [&] {
             s.SetColor({0, 1, 0, 1});
         },
         false},
        {"overlay text changed", [&] { ++overlayValue; }, true},
        {"asked to redraw", [&] { f.render->RequestRedraw(); }, true},
        {"moved off screen",
         [&] {
             s.GetTransform().SetPosition({50, 0, 0});
         },
         true},
        {"moved elsewhere off screen",
         [&] {
             s.GetTransform().SetPosition({60, 0, 0});
         },
         false},
    };
    // Moving from x 1 to 50 redraws because the sprite leaves the picture; from 50 to 60 it is
    // outside the 16-unit view both times, so the frame stays the same.
    for (const Step& step : steps) {
        const auto before = f.render->FramesDrawn();
        step.change();
        f.world->Tick();
        EXPECT_EQ(f.render->FramesDrawn() - before, step.redraws ? 1 : 0) << step.what;
    }
    // Frame times are recorded for skipped frames too: 5 from the first run, 1 for the overlay and
    // 1 for each step.
    EXPECT_EQ(f.render->FrameTimes().size(), 5u + 1u + std::size(steps));
}

TEST(FrameTimes, ALongSessionKeepsOnlyTheLatestFrames) {
    // An hour at 30 fps is 108,000 frames: the times kept must not grow with the session.
    RenderFixture f;
    // Has to be larger than kFrameTimesKept, or the limit would not be reached and the size check
    // would fail.
    constexpr int kFrames = 20000;
    f.world->RunFrames(kFrames);
    EXPECT_EQ(f.render->FrameTimes().size(), RenderSystem::kFrameTimesKept);
    // The running count keeps growing past the limit on stored times, which is what lets it serve
    // as a mark.
    EXPECT_EQ(f.render->FramesTimed(), kFrames);
    // The frames after a mark read late in the session are all there, the latest last.
    const std::int64_t mark = f.render->FramesTimed();
    f.world->RunFrames(3);
    EXPECT_EQ(f.render->FrameTimesSince(mark).size(), 3u);
    EXPECT_EQ(f.render->FrameTimesSince(mark).back(), f.render->FrameTimes().back());
    // Mark 0 is older than the oldest time still held, so the answer is cut to what is kept.
    EXPECT_EQ(f.render->FrameTimesSince(0).size(), RenderSystem::kFrameTimesKept);
}

TEST(Overlays, DrawOverTheWorldInOrderAndCanBeRemoved) {
    RenderFixture f;
    f.Sprite("red", {0, 0, 0});
    // Added first but with the highest order, so its blue square ends up on top: the order number
    // decides, not the order of the calls.
    const auto top = f.render->AddOverlay(10, [](DrawList& d) {
        d.FilledRect({150, 90, 20, 20}, {0, 0, 1, 1});
    });
    // The corner radius is 8, so the arc's centre is (148, 88). The pixel at (141, 81) lies about
    // 9 px from it, outside the arc, and shows the background.
    f.render->AddOverlay(1, [](DrawList& d) { d.FilledRect({140, 80, 40, 40}, {0, 1, 0, 1}, 8); });
    f.render->AddOverlay(2, [](DrawList& d) {
        // The 50 px height is centred in the 100 px box and covers y 25 to 75, so (90, 20) is left
        // empty.
        d.Image(SpriteAsset{"arrow"}, {0, 0, 100, 100}, {1, 1, 1, 1}, true);  // 2:1, fitted: 100 x 50
    });
    Image img = f.Frame();
    EXPECT_TRUE(Near(img.At(160, 100), {0, 0, 1}));
    EXPECT_TRUE(Near(img.At(145, 100), {0, 1, 0}));
    EXPECT_TRUE(Near(img.At(141, 81), kBackground));  // the rounded corner
    EXPECT_TRUE(Near(img.At(90, 50), {0, 1, 0}));     // the arrow's tip, centred vertically
    EXPECT_TRUE(Near(img.At(90, 20), kBackground));
    f.render->RemoveOverlay(top);
    img = f.Frame();
    // With the blue square gone, the green overlay beneath it shows at the same pixel.
    EXPECT_TRUE(Near(img.At(160, 100), {0, 1, 0}));
}

TEST(Screenshot, WritesAPngAndReportsAnUnwritablePath) {
    RenderFixture f;
    f.Sprite("red", {0, 0, 0});
    f.world->Tick();
    const MossariaTest::TempDir dir("mossaria-render");
    const auto path = dir / "shot.png";
    ASSERT_TRUE(f.render->SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with one non-text byte followed by the letters, hence the offset of 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // A missing folder is not created on the way; the save returns false.
    EXPECT_FALSE(f.render->SaveScreenshot((dir / "missing-folder" / "shot.png").string()));
}

TEST(SdlEvents, ListenersReceiveDispatchedEventsUntilRemoved) {
    int seen = 0;
    // The listener holds a reference to a local, so it has to be removed before the test ends.
    const int id = AddSdlEventListener([&](const SDL_Event& e) { seen += e.type == SDL_KEYDOWN; });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    DispatchSdlEvent(e);
    RemoveSdlEventListener(id);
    DispatchSdlEvent(e);
    EXPECT_EQ(seen, 1);
}

TEST(SvgHeader, SizeAndPivotFromTheRootElement) {
    struct Case {
        const char* svg;
        bool ok;
        Vec2 size, pivot;
    };
    // 100 SVG units make one world unit, and the viewBox wins over width and height: 250 x 100
    // gives 2.5 x 1 despite the 25 x 10. stroke-width must not be taken for width, commas separate
    // as well as spaces, a zero width is refused, and the pivot defaults to the centre.
    const Case cases[] = {
        {R"(<svg viewBox="0 0 250 100" width="25" height="10">)", true, {2.5f, 1}, {0.5f, 0.5f}},
        {R"(<svg width="300" height="150" stroke-width="4">)", true, {3, 1.5f}, {0.5f, 0.5f}},
        {R"(<svg viewBox="0,0,100,200" data-pivot="0.5 1">)", true, {1, 2}, {0.5f, 1}},
        {R"(<svg stroke-width="4">)", false, {}, {}},
        {R"(<svg viewBox="0 0 0 100">)", false, {}, {}},
        {"not an svg at all", false, {}, {}},
    };
    for (const Case& c : cases) {
        SpriteInfo info;
        std::string error;
        EXPECT_EQ(SpriteAssets::Parse(c.svg, info, error), c.ok) << c.svg;
        // A refused header has to say why; its size and pivot are not compared.
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(info.size, c.size) << c.svg;
        EXPECT_EQ(info.pivot, c.pivot) << c.svg;
    }
}

}  // namespace
}  // namespace Engine::Testing
