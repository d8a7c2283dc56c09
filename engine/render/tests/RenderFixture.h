/*
 * Sets up a world with a render system and a tagged main camera, so that a test only adds sprites
 * and checks pixels. Sprite places an object, Frame ticks the world and copies the screen into an
 * image, At picks the pixel under a world point and Near compares its colour. An image is a
 * snapshot: a later change to the world needs another Frame.
 */
#pragma once
// A world drawn headless at 320x200 with the test sprites (20 pixels per world unit through a camera of
// half-height 5 at the origin).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Testing {

inline constexpr int kW = 320, kH = 200;
// Black, so a half transparent sprite shows at half its colour: red at alpha 0.5 reads {0.5, 0,
// 0}.
inline const Color kBackground{0, 0, 0, 1};

class RenderFixture {
public:
    explicit RenderFixture(bool software = false) {
        // Static state that outlives one fixture, so it is set anew before any sprite is created.
        AssetPaths::SetAssetsDir(std::filesystem::path(MOSSARIA_SOURCE_DIR) / "engine/render/tests/data");
        SpriteAssets::Clear();
        world = std::make_unique<World>();
        world->MakeCurrent();
        auto device = RenderDevice::CreateHeadless(kW, kH, software);
        EXPECT_NE(device, nullptr);
        render = &world->AddSystem(std::make_unique<RenderSystem>(std::move(device)));
        GameObject& cam = world->CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->SetBackgroundColor(kBackground);
    }

    SpriteRenderer& Sprite(const char* name, Vec3 at, Color tint = Color::White()) {
        GameObject& o = world->CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o.AddComponent<SpriteRenderer>(SpriteAsset{name}, tint);
    }

    /// Draws one frame and reads the screen.
    Image Frame() {
        world->Tick();
        return render->ReadScreen();
    }
    /// The pixel under a world point.
    static Color At(const Image& img, Vec2 world) {
        // Image rows run downwards, hence the minus: {2, 1} gives pixel (200, 80). Holds only
        // while the camera keeps its place and size.
        const int x = static_cast<int>(kW / 2 + world.x * 20), y = static_cast<int>(kH / 2 - world.y * 20);
        return img.At(x, y);
    }

    std::unique_ptr<World> world;
    // Both pointers refer into the world and are valid only as long as it lives.
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
};

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.06f) {
    // The largest channel difference decides; alpha is not compared.
    const float d = std::max(
        {std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace Engine::Testing
