// The sea-cleaning games on screens from 4:3 to 21:9: every creature, piece and the bin on screen and clear
// of the buttons in the corners; the oil covers the whole screen.
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/games/green/ThrowOutTheTrashController.h"
#include "game/games/green/Trash.h"
#include "game/games/green/TrashCan.h"
#include "game/games/green/tests/GreenWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace GreenTest {
namespace {

namespace Oil = Quillfin::Games::Green::CleanTheOil;
namespace Bin = Quillfin::Games::Green::ThrowOutTheTrash;

// World names of the corner widgets; ExpectClear also uses their order to name the widget in a
// failure message.
const char* const kCornerWidgets[] = {"SettingsButton", "ProgressSubMenu", "ReturnButton"};

// Screen rectangle of a box given by its world centre and half sizes. World y grows upwards and
// screen y downwards, so the corner at -halfW, +halfH becomes the top left and both sizes come out
// positive. With 108 pixels to a unit, half sizes of 0.8 give a square of 172.8 pixels.
Engine::Rect OnScreen(Engine::Camera& camera, Engine::Vec3 centre, float halfW, float halfH) {
    const Engine::Vec2 a = camera.WorldToScreen(centre + Engine::Vec3{-halfW, halfH, 0});
    const Engine::Vec2 b = camera.WorldToScreen(centre + Engine::Vec3{halfW, -halfH, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Strict comparisons let rectangles share an edge: one ending at x = 100 does not overlap one
// starting there.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Runs each layout test once per screen width, the height staying at 1080. The base is told not to
// add its own renderer, whose size is fixed, so that SetUp can add one of the tested width.
class EachScreen : public GreenWorld, public ::testing::WithParamInterface<int> {
protected:
    EachScreen() : GreenWorld(false) {}
    void SetUp() override {
        GreenWorld::SetUp();
        const int width = GetParam();
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, 1080)));
        // One draw in 1048576 frames, far more than a test runs: these tests compare positions and
        // need no picture.
        render.SetDrawEvery(1 << 20);
        // The widgets must be laid out for the same screen as the camera's, or their rectangles
        // could not be compared with the projected ones.
        world->GetSystem<Engine::UISystem>()->SetScreenSize({static_cast<float>(width), 1080});
    }
    // The creatures: their colliders' circles, a little wider for their fins and tails.
    void AddCreatures(Engine::Camera& camera, std::vector<Engine::Rect>& play) {
        for (auto* c : world->FindObjectsOfType<Quillfin::Animation::GameCharacter>()) {
            const float scale = c->GetTransform().LocalScale().x;
            // The collider's radius is in local units, hence the scale. A radius of 0.5 at scale 2
            // gives r = 1 and a box 2.8 units wide and 2 high.
            const float r = c->GetComponent<Engine::CircleCollider2D>()->Radius() * scale;
            play.push_back(OnScreen(camera, c->GetTransform().Position(), 1.4f * r, r));
        }
    }
    void ExpectClear(const std::vector<Engine::Rect>& play) {
        std::vector<Engine::Rect> corners;
        for (const char* name : kCornerWidgets) {
            Engine::GameObject* widget = world->Find(name);
            // A missing or hidden widget has to fail here, as otherwise the overlap check would
            // pass without testing anything.
            ASSERT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            corners.push_back(widget->GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        const Engine::Rect whole{0, 0, static_cast<float>(GetParam()), 1080};
        for (size_t p = 0; p < play.size(); ++p) {
            // Two opposite corners inside the screen are enough to prove that the whole rectangle
            // is.
            EXPECT_TRUE(whole.Contains(play[p].Min()) && whole.Contains(play[p].Max())) << "item " << p;
            for (size_t i = 0; i < corners.size(); ++i)
                EXPECT_FALSE(Overlap(play[p], corners[i])) << "item " << p << " under " << kCornerWidgets[i];
        }
    }
};

TEST_P(EachScreen, ThrowOutTheTrashIsWholeAndClearOfTheCorners) {
    OpenGame("ThrowOutTheTrash");
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Bin::ThrowOutTheTrashController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(RunUntil([&] { return game->Ready(); }, 10));
    Engine::Camera* camera = Engine::Camera::Main();
    std::vector<Engine::Rect> play;
    // The order of insertion gives the item numbers in failure messages: the pieces, then the bin,
    // then the creatures.
    for (const auto& t : game->TrashLeft())
        play.push_back(OnScreen(*camera, t->GetTransform().Position(), 0.8f, 0.8f));
    play.push_back(
        OnScreen(*camera, world->FindObjectOfType<Bin::TrashCan>()->GetTransform().Position(), 1.3f, 1.6f));
    AddCreatures(*camera, play);
    ExpectClear(play);
}

TEST_P(EachScreen, CleanTheOilCoversTheScreenAndKeepsItsCreaturesClearOfTheCorners) {
    OpenGame("CleanTheOil");
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Oil::CleanTheOilController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(RunUntil([&] { return game->Playing(); }, 15));
    world->RunFrames(3);
    Engine::Camera* camera = Engine::Camera::Main();
    std::vector<Engine::Rect> play;
    AddCreatures(*camera, play);
    ExpectClear(play);
    // The oil picture: 24 x 10.4 units at the origin, over the whole screen.
    const Engine::Rect oil = OnScreen(*camera, {0, 0, 0}, 12, 5.2f);
    // The picture must reach or pass all four screen edges. For example, a view 10 units high
    // centred on the origin has 108 pixels to a unit; at 2520 wide the left edge lands at 1260 -
    // 1296 = -36 and the top at 540 - 561.6 = -21.6.
    EXPECT_LE(oil.x, 0);
    EXPECT_LE(oil.y, 0);
    EXPECT_GE(oil.Right(), static_cast<float>(GetParam()));
    EXPECT_GE(oil.Bottom(), 1080);
}

// 4:3, 16:10, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::Values(1440, 1728, 1920, 2520),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace GreenTest
