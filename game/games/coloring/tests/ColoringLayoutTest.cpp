// The colouring scenes on screens from 4:3 to 21:9: every area, every swatch and the camera button on
// screen, and nothing a child touches under the buttons in the corners.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/coloring/ColorTheSameWayController.h"
#include "game/games/coloring/ColorToChoose.h"
#include "game/games/coloring/ColoringColor.h"
#include "game/games/coloring/ColoringController.h"
#include "game/games/coloring/tests/ColoringWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace ColoringTest {
namespace {

namespace Page = Quillfin::Games::Coloring::Coloring;
namespace Same = Quillfin::Games::Coloring::ColorTheSameWay;

// Object names as the scenes spell them. The test requires all three to be present and active, so
// renaming a widget fails it rather than skipping the check.
const char* const kCornerWidgets[] = {"SettingsButton", "ProgressSubMenu", "ReturnButton"};

// The comparisons are strict, so boxes that merely share an edge do not overlap: one spanning x 0
// to 10 and one starting at 10 are apart.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// An area's outline as the screen shows it: the box around its collider's corners.
Engine::Rect OnScreen(Engine::Camera& camera, const Engine::GameObject& area) {
    const auto* polygon = area.GetComponent<Engine::PolygonCollider2D>();
    // The collider's points are shifted by the position alone, so the box fits areas that are
    // neither turned nor scaled.
    const Engine::Vec3 at = area.GetTransform().Position();
    // The limits start inside out, so the first point sets all four of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Engine::Vec2 p : polygon->Points()) {
        const Engine::Vec2 s = camera.WorldToScreen({at.x + p.x, at.y + p.y, 0});
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A square reaching half world units to each side of the centre, in pixels. World y grows upwards
// and screen y downwards, so the corner at -half, +half becomes the top left and the size comes
// out positive.
Engine::Rect Around(Engine::Camera& camera, Engine::Vec3 centre, float half) {
    const Engine::Vec2 a = camera.WorldToScreen(centre + Engine::Vec3{-half, half, 0});
    const Engine::Vec2 b = camera.WorldToScreen(centre + Engine::Vec3{half, -half, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

class EachScreen : public ColoringWorld,
                   public ::testing::WithParamInterface<std::tuple<std::string, int, int>> {
protected:
    // Set in the constructor because ColoringWorld::SetUp already builds the render device and the
    // input systems from these sizes.
    EachScreen() {
        screenWidth = std::get<1>(GetParam());
        screenHeight = std::get<2>(GetParam());
    }
    void SetUp() override {
        ColoringWorld::SetUp();
        OpenGame(std::get<0>(GetParam()));
        // Rectangles are measured after 2.5 s of play, not on the scene's first frame.
        Run(2.5);
    }
};

// Everything touchable is gathered by component type. A type the scene lacks adds nothing, which
// lets one test serve both kinds of game.
TEST_P(EachScreen, EveryAreaAndSwatchIsWholeAndClearOfTheCorners) {
    const auto [scene, width, height] = GetParam();
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    std::vector<std::pair<std::string, Engine::Rect>> touched;
    for (auto* polygon : world->FindObjectsOfType<Engine::PolygonCollider2D>())
        touched.emplace_back(polygon->GetGameObject().Name(), OnScreen(*camera, polygon->GetGameObject()));
    // These swatches stand in the world, so the camera turns them into pixels, as a box 0.9 units
    // wide; the toggles below are widgets and give their screen rectangle directly.
    for (auto* swatch : world->FindObjectsOfType<Page::ColorToChoose>())
        touched.emplace_back(swatch->GetGameObject().Name(),
                             Around(*camera, swatch->GetTransform().Position(), 0.45f));
    for (auto* toggle : world->FindObjectsOfType<Page::ColoringColor>())
        touched.emplace_back(toggle->GetGameObject().Name(),
                             toggle->GetComponent<Engine::RectTransform>()->ScreenRect());
    for (auto* swatch : world->FindObjectsOfType<Same::ColorTheSameWayColor>())
        touched.emplace_back("swatch", swatch->GetComponent<Engine::RectTransform>()->ScreenRect());
    // Without this a scene that loaded with nothing to touch would pass, since the loops below
    // would have nothing to check.
    ASSERT_GT(touched.size(), 4u);
    std::vector<std::pair<std::string, Engine::Rect>> corners;
    for (const char* name : kCornerWidgets) {
        Engine::GameObject* widget = world->Find(name);
        ASSERT_TRUE(widget && widget->ActiveInHierarchy()) << name;
        corners.emplace_back(name, widget->GetComponent<Engine::RectTransform>()->ScreenRect());
    }
    // Optional, unlike the three corner widgets: a scene without the button is still valid.
    if (Engine::GameObject* photo = world->Find("TakePictureButton"))
        corners.emplace_back("TakePictureButton", photo->GetComponent<Engine::RectTransform>()->ScreenRect());
    const Engine::Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (const auto& [name, r] : touched) {
        // For an upright box, two opposite corners inside the screen mean that the whole box is
        // inside.
        EXPECT_TRUE(whole.Contains(r.Min()) && whole.Contains(r.Max())) << name << " leaves the screen";
        for (const auto& [corner, c] : corners)
            EXPECT_FALSE(Overlap(r, c)) << name << " under " << corner;
    }
}

// Four scenes on four screens make 16 cases.
std::vector<std::tuple<std::string, int, int>> Cases() {
    std::vector<std::tuple<std::string, int, int>> out;
    // Both kinds of page palette and of model, on 4:3, 16:10, 16:9 and 21:9.
    for (const char* scene : {"ColoringSun", "ColoringMermaid", "ColorFishes", "ColorABC"})
        for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 800}, {1920, 1080}, {2560, 1080}})
            out.emplace_back(scene, w, h);
    return out;
}

// Gives names such as ColoringSun_1024x768. gtest accepts only letters, digits and underscores
// here, and names must differ, hence scene and size together.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::ValuesIn(Cases()), [](const auto& p) {
    return std::get<0>(p.param) + "_" + std::to_string(std::get<1>(p.param)) + "x" +
           std::to_string(std::get<2>(p.param));
});

}  // namespace
}  // namespace ColoringTest
