// The connect-the-dots games on screens from 4:3 to 21:9: every dot a finger must reach is on screen and
// clear of the buttons in the corners (and of the camera button on the pumpkin).
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/drawpoints/tests/DrawPointsWorld.h"

namespace DrawPointsTest {
namespace {

const char* const kGames[] = {"DrawShapes1", "DrawShapes2", "DrawShapes3", "DrawShapes4",
                              "Draw01234",   "Draw56789",   "DrawABCDE",   "DrawFGHIJ",
                              "DrawKLMNO",   "DrawPQRST",   "DrawUVWXYZ",  "DrawAPumpkin"};
// Looked up by name in each game's scene. The test wants at least three of these four active, so
// one may be missing or hidden.
const char* const kCornerWidgets[] = {"SettingsButton", "ProgressSubMenu", "ReturnButton",
                                      "TakePictureButton"};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning x
// 0 to 10 and one starting at x 10 give 10 < 10, which is false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

class EachScreen : public DrawPointsWorld, public ::testing::WithParamInterface<int> {
protected:
    // The base goes first because it creates the world, with play systems for a 1920 by 1080
    // screen. The render device and the UI then both get the parameter's width, since the test
    // compares dots and widgets in the same screen pixels.
    void SetUp() override {
        DrawPointsWorld::SetUp();
        const int width = GetParam();
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, 1080)));
        render.SetDrawEvery(1 << 20);
        world->GetSystem<Engine::UISystem>()->SetScreenSize({static_cast<float>(width), 1080});
    }
};

TEST_P(EachScreen, EveryDotIsOnScreenAndClearOfTheButtons) {
    const int width = GetParam();
    for (const char* game : kGames) {
        SCOPED_TRACE(game);
        OpenGame(game);
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        std::vector<std::pair<std::string, Engine::Rect>> corners;
        for (const char* name : kCornerWidgets) {
            Engine::GameObject* widget = world->Find(name);
            if (!widget || !widget->ActiveInHierarchy()) continue;
            if (auto* rect = widget->GetComponent<Engine::RectTransform>())
                corners.emplace_back(name, rect->ScreenRect());
        }
        // Without this minimum, a scene whose widgets were not found would pass the overlap checks
        // with nothing to compare.
        ASSERT_GE(corners.size(), 3u);
        // Every dot of the scene: the drawings still to come and the pumpkin's variants too.
        const auto dots = world->FindObjectsOfType<DP::DrawPoint>(true);
        ASSERT_FALSE(dots.empty());
        const Engine::Rect whole{0, 0, static_cast<float>(width), 1080};
        for (DP::DrawPoint* dot : dots) {
            const Engine::Vec3 c = dot->GetTransform().Position();
            auto* circle = dot->GetGameObject().GetComponent<Engine::CircleCollider2D>();
            const float r = circle ? circle->Radius() : 0.5f;
            // World y grows upwards and screen y downwards, so the corner at (-r, +r) becomes the
            // top left one and the rectangle's size stays positive. At 108 pixels per unit, a dot
            // of radius 0.5 gives a square of 108 pixels.
            const Engine::Vec2 a = camera->WorldToScreen(c + Engine::Vec3{-r, r, 0});
            const Engine::Vec2 b = camera->WorldToScreen(c + Engine::Vec3{r, -r, 0});
            const Engine::Rect hit{a.x, a.y, b.x - a.x, b.y - a.y};
            // Two opposite corners inside the screen put the whole square inside.
            EXPECT_TRUE(whole.Contains(hit.Min()) && whole.Contains(hit.Max()))
                << dot->GetGameObject().Name() << " at " << c.x << ", " << c.y;
            for (const auto& [name, rect] : corners)
                EXPECT_FALSE(Overlap(hit, rect)) << name << ": dot at " << c.x << ", " << c.y;
        }
        // Each game is left for the menu before the next one opens, so every game starts from the
        // scene in which SetUp left the world.
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
}

// 4:3, 16:10, 16:9 and 21:9 (1024x768, 1280x800, 1920x1080 and 2560x1080 in shape).
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::Values(1440, 1728, 1920, 2520),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace DrawPointsTest
