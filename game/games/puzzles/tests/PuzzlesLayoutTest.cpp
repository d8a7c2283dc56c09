// The fifteen games on screens from 4:3 to 21:9: the board, every slot, piece, outline and part, the whole
// picture where its zoom ends and the finished figure are on screen and clear of the buttons in the corners.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/puzzles/tests/PuzzlesWorld.h"

namespace PuzzlesTest {
namespace {

const char* const kCornerWidgets[] = {"SettingsButton", "ProgressSubMenu"};
const char* const kGames[] = {"PuzzleSun",      "PuzzleBoat",      "PuzzleTurtles",  "PuzzleSea",
                              "PuzzlePuffaldo", "PuzzleSeahorses", "PuzzleAtlantid", "PuzzleWreck",
                              "MakeSelka",      "MakeLunea",       "MakeQuivelle",   "MakeVantuko",
                              "MakeATurtle",    "MakeABoat",       "MakeASnowman"};

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// A world rectangle (x, y the lower left corner) on screen.
Engine::Rect OnScreen(Engine::Camera& camera, const Engine::Rect& world) {
    const Engine::Vec2 a = camera.WorldToScreen({world.x, world.y, 0});
    const Engine::Vec2 b = camera.WorldToScreen({world.Right(), world.Bottom(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Counts(const std::string& name) {
    for (const char* prefix : {"Board", "FullImage", "Figure", "Slot", "Art", "Outline"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

class EachScreen : public PuzzlesWorld, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PuzzlesWorld::SetUp();
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(GetParam(), 1080)));
        render.SetDrawEvery(1 << 20);
        world->GetSystem<Engine::UISystem>()->SetScreenSize({static_cast<float>(GetParam()), 1080});
    }
};

TEST_P(EachScreen, ShowsEveryGameWholeAndClearOfTheCornerButtons) {
    const int width = GetParam();
    for (const char* game : kGames) {
        SCOPED_TRACE(game);
        Open(game);
        ASSERT_NE(WaitForPiece(), nullptr);
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        std::vector<Engine::Rect> corners;
        for (const char* name : kCornerWidgets) {
            Engine::GameObject* widget = world->Find(name);
            ASSERT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            corners.push_back(widget->GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        corners.push_back({0, 0, 210, 210});  // the shell's return button
        std::vector<std::pair<std::string, Engine::Rect>> play;
        // Hidden ones too: the later steps, the whole picture and the figure.
        for (Engine::SpriteRenderer* sprite : world->FindObjectsOfType<Engine::SpriteRenderer>(true)) {
            const std::string& name = sprite->GetGameObject().Name();
            if (Counts(name)) play.emplace_back(name, OnScreen(*camera, sprite->WorldBounds()));
        }
        // The pieces waiting at their spots (their templates stay off screen).
        for (Piece* p : Pieces())
            if (auto* art = p->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>())
                play.emplace_back("piece", OnScreen(*camera, art->WorldBounds()));
        // The zoom's end: 1.25 times the picture at the centre.
        const bool zooms = std::string(game) == "PuzzleAtlantid" || std::string(game) == "PuzzleWreck";
        if (Engine::GameObject* full = world->Find("FullImage"); full && zooms) {
            const Engine::Rect b = full->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
            const float w = b.w * 1.25f, h = b.h * 1.25f;
            play.emplace_back("zoomed picture", OnScreen(*camera, {-w / 2, -h / 2, w, h}));
        }
        EXPECT_GT(play.size(), 4u);
        const Engine::Rect whole{0, 0, static_cast<float>(width), 1080};
        for (const auto& [name, p] : play) {
            EXPECT_TRUE(whole.Contains(p.Min()) && whole.Contains(p.Max())) << name;
            for (const Engine::Rect& corner : corners)
                EXPECT_FALSE(Overlap(p, corner)) << name;
        }
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
}

// 4:3, 16:10, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::Values(1440, 1728, 1920, 2520),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace PuzzlesTest
