// Text, lines, particles and the showcase scene, drawn headless; pixels checked at chosen points.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/tests/DemoScene.h"
#include "engine/render/tests/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace Engine::Testing {
namespace {

// Pixels in a rectangle that differ from the background.
int Inked(const Image& img, int x0, int y0, int x1, int y1, Color background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(img.At(x, y), background, 0.1f)) ++n;
    return n;
}

TEST(Text, FourLanguagesRenderWithTheirAccentsAndTheirOwnWidths) {
    RenderFixture f;
    // Each line alone in an overlay: its ink must be there, and accents must not vanish (an unknown glyph
    // would give the same box as its base letter only if the font lacked it; compare with the plain text).
    const char* lines[] = {"Hello", "Très bien garçon", "¡Niño, mañana!", "Grüße, süß"};
    for (const char* text : lines) {
        auto handle = f.render->AddOverlay(0, [&](DrawList& d) {
            d.Text(text, {0, 0, kW, kH}, TextStyle{40, Color::White()});
        });
        const Image img = f.Frame();
        EXPECT_GT(Inked(img, 0, 0, kW, kH, kBackground), 200) << text;
        f.render->RemoveOverlay(handle);
    }
    DrawList measure(&f.render->Device());
    const TextStyle style{40, Color::White()};
    const Vec2 plain = measure.MeasureText("Grusse", style), umlaut = measure.MeasureText("Grüße", style);
    EXPECT_GT(plain.x, 0);
    EXPECT_GT(umlaut.x, 0);
    EXPECT_NE(plain.x, umlaut.x);
    // Wrapping makes a narrow box taller.
    const Vec2 wide = measure.MeasureText("one two three four", style);
    const Vec2 wrapped = measure.MeasureText("one two three four", style, 120);
    EXPECT_LE(wrapped.x, 120);
    EXPECT_GT(wrapped.y, wide.y * 1.5f);
}

TEST(Text, AlignmentPlacesTheInkInsideTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        int x0, y0, x1, y1;  // the quarter of the screen where the ink must be
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top, 0, 0, kW / 2, kH / 2},
                          {HAlign::Right, VAlign::Bottom, kW / 2, kH / 2, kW, kH},
                          {HAlign::Left, VAlign::Bottom, 0, kH / 2, kW / 2, kH}};
    for (const Case& c : cases) {
        RenderFixture f;
        f.render->AddOverlay(0, [&](DrawList& d) {
            TextStyle s{30, Color::White()};
            s.hAlign = c.h;
            s.vAlign = c.v;
            d.Text("Abc", {0, 0, kW, kH}, s);
        });
        const Image img = f.Frame();
        const int inside = Inked(img, c.x0, c.y0, c.x1, c.y1, kBackground);
        EXPECT_GT(inside, 50);
        EXPECT_EQ(Inked(img, 0, 0, kW, kH, kBackground), inside);
    }
}

TEST(Text, WorldTextIsAnchoredAtItsObjectAndTinted) {
    RenderFixture f;
    GameObject& o = f.world->CreateObject("label");
    o.GetTransform().SetPosition({-4, 2, 0});
    auto& t = o.AddComponent<TextRenderer>("Mossaria", 1.0f);
    t.SetColor({1, 0, 0, 1});
    t.SetHAlign(HAlign::Left);
    const Image img = f.Frame();
    // Left edge at x = -4 (pixel 80): ink right of it on the text's line, none left of it.
    EXPECT_EQ(Inked(img, 0, 0, 78, kH, kBackground), 0);
    EXPECT_GT(Inked(img, 80, 50, 240, 70, kBackground), 100);
    bool red = false;
    for (int x = 80; x < 240 && !red; ++x)
        for (int y = 50; y < 70 && !red; ++y)
            red = Near(img.At(x, y), {1, 0, 0}, 0.1f);
    EXPECT_TRUE(red);
}

TEST(Lines, PolylineHasWidthColourAndRoundJoins) {
    RenderFixture f;
    auto& l = f.world->CreateObject("line").AddComponent<LineRenderer>();
    l.SetPositions({{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    l.SetWidth(0.5f);
    l.SetColor({0, 1, 0, 1});
    const Image img = f.Frame();
    const Color green{0, 1, 0};
    EXPECT_TRUE(Near(RenderFixture::At(img, {-2, 0}), green));
    EXPECT_TRUE(Near(RenderFixture::At(img, {-2, 0.2f}), green));             // within half the width
    EXPECT_TRUE(Near(RenderFixture::At(img, {-2, 0.4f}), kBackground));       // beyond it
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, 1.5f}), green));              // second segment
    EXPECT_TRUE(Near(RenderFixture::At(img, {0.15f, -0.15f}), green));        // round join at the corner
    EXPECT_TRUE(Near(RenderFixture::At(img, {-4.2f, 0}), green));             // round cap
    EXPECT_TRUE(Near(RenderFixture::At(img, {-4.22f, 0.22f}), kBackground));  // ... that is round
    // Edits: out-of-range indices are ignored, the count grows by repeating the last point.
    l.SetPosition(7, {9, 9, 0});
    l.SetPositionCount(4);
    EXPECT_EQ(l.GetPosition(3), (Vec3{0, 3, 0}));
    EXPECT_EQ(l.GetPosition(-1), Vec3{});
}

TEST(Particles, BurstRateLifetimeAndStop) {
    Random::Seed(7);
    RenderFixture f;
    GameObject& o = f.world->CreateObject("fx");
    auto& p = o.AddComponent<ParticleSystem>();
    p.SetPlayOnAwake(false);
    p.SetBurst(20);
    p.SetRate(30);
    p.SetLifetime(1);
    p.SetSpeed(0);
    p.SetStartColors({1, 0, 0, 1}, {0, 0, 1, 1});
    f.world->Tick();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 0);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 20);
    f.world->RunFrames(15);  // half a second: the burst lives on, the rate added about 15
    EXPECT_NEAR(p.ParticleCount(), 35, 1);
    p.Stop();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsAlive());
    const int before = p.ParticleCount();
    f.world->RunFrames(16);
    EXPECT_LT(p.ParticleCount(), before);  // the burst's particles reached their lifetime
    EXPECT_GT(p.ParticleCount(), 0);       // the later ones still finish their life
    f.world->RunFrames(30);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
    // Non-looping systems stop emitting after their duration.
    p.SetLooping(false);
    p.SetDuration(0.5f);
    p.SetBurst(0);
    p.Play();
    f.world->RunFrames(20);
    EXPECT_FALSE(p.IsPlaying());
}

TEST(Particles, GravityAndShapeAndSoftRoundLook) {
    Random::Seed(3);
    RenderFixture f;
    GameObject& o = f.world->CreateObject("fx");
    auto& p = o.AddComponent<ParticleSystem>();
    p.SetPlayOnAwake(false);
    p.SetRate(0);
    p.SetSpeed(0);
    p.SetGravity(4);
    p.SetLifetime(10);
    p.SetSize(2);
    p.SetStartColor({1, 1, 1, 1});
    p.Emit(1);
    f.world->Tick();
    p.Simulate(1);  // falls g t^2 / 2 = 2 units in the first second
    const auto commands = f.render->BuildFrame(*f.world);
    const DrawCommand* dot = nullptr;
    for (const auto& c : commands)
        if (c.kind == DrawCommand::Kind::Dot) dot = &c;
    ASSERT_NE(dot, nullptr);
    const float yWorld = (kH / 2 - dot->rect.Center().y) / 20;
    EXPECT_LT(yWorld, -1.5f);
    EXPECT_GT(yWorld, -2.5f);
    // Soft: full in the middle, fading towards the rim.
    f.world->Tick();
    const Image frame = f.render->ReadScreen();
    const Vec2 c = dot->rect.Center();
    const Color middle = frame.At(static_cast<int>(c.x), static_cast<int>(c.y));
    const Color rim = frame.At(static_cast<int>(c.x + dot->rect.w * 0.4f), static_cast<int>(c.y));
    EXPECT_GT(middle.r, 0.8f);
    EXPECT_LT(rim.r, middle.r - 0.2f);
    // A circle shape emits inside its radius.
    p.Clear();
    p.SetGravity(0);
    p.SetShape(ParticleSystem::Shape::Circle, 3);
    p.Emit(200);
    float farthest = 0;
    for (const auto& cmd : f.render->BuildFrame(*f.world))
        if (cmd.kind == DrawCommand::Kind::Dot) {
            const Vec2 d = cmd.rect.Center() - Vec2{kW / 2.0f, kH / 2.0f};
            farthest = std::max(farthest, d.Length() / 20);
        }
    EXPECT_GT(farthest, 2);
    EXPECT_LE(farthest, 3.01f);
}

TEST(Showcase, RendersToAPngWhosePixelsAreWhereTheSceneSaysTheyAre) {
    Random::Seed(1);
    World world;
    world.MakeCurrent();
    AssetPaths::SetAssetsDir(std::filesystem::path(MOSSARIA_SOURCE_DIR) / "engine/render/tests/data");
    SpriteAssets::Clear();
    auto& render = world.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(1280, 800)));
    Demo::Build(world);
    world.RunFrames(3);
    const MossariaTest::TempDir dir("mossaria-render-showcase");
    const auto path = dir / "showcase.png";
    ASSERT_TRUE(render.SaveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    ASSERT_EQ(rgb->w, 1280);
    ASSERT_EQ(rgb->h, 800);
    Image img{1280, 800, 3, {}};
    img.pixels.resize(1280 * 800 * 3);
    for (int y = 0; y < 800; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch, 1280 * 3,
                    img.pixels.data() + y * 1280 * 3);
    SDL_FreeSurface(rgb);
    // 80 pixels per unit on 1280x800.
    auto at = [&](Vec2 w) {
        return img.At(static_cast<int>(640 + w.x * 80), static_cast<int>(400 - w.y * 80));
    };
    const Color sea{0.12f, 0.44f, 0.71f};
    EXPECT_TRUE(Near(at(Demo::kRedCentre), {1, 0, 0}));
    EXPECT_TRUE(Near(at(Demo::kOverlap), {1, 0, 0}));                   // nearer red over farther blue
    EXPECT_TRUE(Near(at({Demo::kOverlap.x + 1.2f, 2.5f}), {0, 0, 1}));  // blue's rim
    EXPECT_TRUE(Near(at({Demo::kArrow.x - 0.35f, 2.8f}), {0, 1, 0}));   // flipped arrow points left
    EXPECT_TRUE(Near(at({Demo::kArrow.x + 0.35f, 2.8f}), sea));
    EXPECT_TRUE(Near(at(Demo::kTinted), {1, 0.5f, 0}));              // white times orange
    EXPECT_TRUE(Near(at({-4.5f, Demo::kLineY}), {1, 0.85f, 0.2f}));  // the line
    for (float y : Demo::kTextY)
        EXPECT_GT(Inked(img, 340, static_cast<int>(400 - y * 80 - 20), 940,
                        static_cast<int>(400 - y * 80 + 20), sea),
                  300)
            << y;
    EXPECT_GT(Inked(img, 240 + 640, 400 + 160, 400 + 640, 400 + 320, sea), 100);  // bubbles around (5, -3)
}

}  // namespace
}  // namespace Engine::Testing
