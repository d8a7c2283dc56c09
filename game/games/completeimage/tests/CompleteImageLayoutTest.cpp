// The ten games on screens from 4:3 to 21:9: the picture or shelf, every place, the piece and the friends
// are on screen and clear of the buttons in the corners.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/completeimage/tests/CompleteImageWorld.h"

namespace CompleteImageTest {
namespace {

// These are looked up by name in each game, and a missing or inactive one stops the test, so both
// must be present before any overlap is judged.
const char* const kCornerWidgets[] = {"SettingsButton", "ProgressSubMenu"};
const char* const kGames[] = {"CompleteImageSea",     "CompleteImageSun",    "CompleteImageAtlantid",
                              "CompleteImageBoat",    "CompleteImageShrimp", "FillTheHolesShrimp",
                              "FillTheHolesAtlantid", "FillTheHolesWreck",   "FillTheHolesBoat",
                              "PlaceTheNumbers"};

// Projects the top left and bottom right world corners. World y grows upward and screen y
// downward, so the corner at +halfHeight gives the smaller screen y and the height comes out
// positive. Swapping the signs would give a negative size and spoil both checks below.
Engine::Rect OnScreen(Engine::Camera& camera, Engine::Vec3 centre, float halfWidth, float halfHeight) {
    const Engine::Vec2 a = camera.WorldToScreen(centre + Engine::Vec3{-halfWidth, halfHeight, 0});
    const Engine::Vec2 b = camera.WorldToScreen(centre + Engine::Vec3{halfWidth, -halfHeight, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: against a
// corner ending at x = 210, a piece starting at x = 210 fails 210 < 210 and counts as clear.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

class EachScreen : public CompleteImageWorld, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The base makes the world that the next lines add systems to, so it has to run first.
        CompleteImageWorld::SetUp();
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(GetParam(), 1080)));
        // The draw interval becomes 1 << 20 = 1,048,576; the test reads positions, not pixels.
        render.SetDrawEvery(1 << 20);
        // The UI gets the same size as the headless device. Widget rectangles and projected world
        // rectangles can be compared only when both are in the same pixels.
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
        // The shell's return button, top left, as large as the corner it keeps.
        corners.push_back({0, 0, 210, 210});
        std::vector<std::pair<std::string, Engine::Rect>> play;
        // A game may lack either object, and a missing one is skipped. The half sizes make a box
        // of 8.6 by 4.2 world units.
        for (const char* big : {"Picture", "Shelf"})
            if (Engine::GameObject* o = world->Find(big))
                play.emplace_back(big, OnScreen(*camera, o->GetTransform().Position(), 4.3f, 2.1f));
        // Tags run from Tag1 to Tag10 inclusive; each object is tested as a square of 1.4 units
        // about its position.
        for (int t = 1; t <= 10; ++t)
            for (Engine::GameObject* o : world->FindObjectsWithTag("Tag" + std::to_string(t)))
                play.emplace_back(o->Name(), OnScreen(*camera, o->GetTransform().Position(), 0.7f, 0.7f));
        for (auto* character : world->FindObjectsOfType<Quillfin::Animation::GameCharacter>())
            play.emplace_back("friend", OnScreen(*camera, character->GetTransform().Position(), 0.7f, 0.7f));
        const Engine::Rect whole{0, 0, static_cast<float>(width), 1080};
        // Both boxes are axis-aligned, so two opposite corners inside the screen prove the whole
        // one is inside. EXPECT lets the remaining places report too.
        for (const auto& [name, p] : play) {
            EXPECT_TRUE(whole.Contains(p.Min()) && whole.Contains(p.Max())) << name;
            for (const Engine::Rect& corner : corners)
                EXPECT_FALSE(Overlap(p, corner)) << name;
        }
        // Back to the menu, so that the next game does not open on top of this one.
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
}

// 4:3, 16:10, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::Values(1440, 1728, 1920, 2520),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace CompleteImageTest
