// The shape games on screens from 4:3 to 21:9: every goal and the shape are on screen and clear of the
// buttons in the corners, and the common 16:9 screen shows the game at its own size.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/shapes/tests/ShapesWorld.h"

namespace ShapesTest {
namespace {

// The widgets over a game, in the corners; the settings button must be in every game scene.
const char* const kCornerWidgets[] = {"SettingsButton", "ScoreShell", "ProgressSubMenu", "ReturnButton"};

Engine::Rect OnScreen(Engine::Camera& camera, Engine::Vec3 centre, float half) {
    const Engine::Vec2 a = camera.WorldToScreen(centre + Engine::Vec3{-half, half, 0});
    const Engine::Vec2 b = camera.WorldToScreen(centre + Engine::Vec3{half, -half, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

struct Screen {
    int width;     // by 1080 pixels
    bool ownSize;  // the camera keeps the scene's own 10 units of height
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x1080";
}

// A screen of that shape: a headless renderer of its size (drawing nothing, only its size counts).
class EachScreen : public ShapesWorld, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        ShapesWorld::SetUp();
        const int width = GetParam().width;
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, 1080)));
        render.SetDrawEvery(1 << 20);
        world->GetSystem<Engine::UISystem>()->SetScreenSize({static_cast<float>(width), 1080});
    }
};

TEST_P(EachScreen, ShowsEachShapeGameWholeAndClearOfTheCornerButtons) {
    const Screen screen = GetParam();
    for (const char* game : {"TheRightColor", "TheRightShape", "TheRightSize"}) {
        SCOPED_TRACE(game);
        OpenGame(game);
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->OrthographicSize() == 5.0f, screen.ownSize) << camera->OrthographicSize();

        std::vector<Engine::Rect> corners;
        for (const char* name : kCornerWidgets) {
            Engine::GameObject* widget = world->Find(name);
            ASSERT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            auto* rect = widget->GetComponent<Engine::RectTransform>();
            ASSERT_NE(rect, nullptr) << name;
            corners.push_back(rect->ScreenRect());
        }
        // The outlines are 2.3 units across and the shapes 2, before their own scale.
        std::vector<Engine::Rect> play;
        for (Shapes::Goal* goal : Goals())
            play.push_back(OnScreen(*camera, goal->GetTransform().Position(),
                                    1.15f * goal->InnerShape()->GetTransform().LocalScale().x));
        Shapes::Shape* shape = CurrentShape();
        ASSERT_NE(shape, nullptr);
        play.push_back(OnScreen(*camera, shape->GetTransform().Position(),
                                1.0f * shape->InnerShape()->GetTransform().LocalScale().x));
        const Engine::Rect whole{0, 0, static_cast<float>(screen.width), 1080};
        for (const Engine::Rect& p : play) {
            EXPECT_TRUE(whole.Contains(p.Min()) && whole.Contains(p.Max()));
            for (size_t i = 0; i < corners.size(); ++i)
                EXPECT_FALSE(Overlap(p, corners[i])) << kCornerWidgets[i];
        }
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(RunUntilScene("MainMenu"));
    }
}

// 4:3, 16:10, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen,
                         ::testing::Values(Screen{1440, false}, Screen{1728, false}, Screen{1920, true},
                                           Screen{2520, true}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::to_string(p.param.width);
                         });

}  // namespace
}  // namespace ShapesTest
