// The progress sub-menu of a game screen, from its template: closed at order 1 when the scene starts, the
// game's level on its crown and its count on the slider, and a toggle that comes back closed.
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "game/progress/ProgressMenuController.h"
#include "game/progress/tests/ProgressWorld.h"

using namespace ProgressTest;
using Quillfin::UI::SubMenu::Achievements::ProgressMenuController;

namespace {

// A game id without a scene of its own, so that the test's scene stands for it.
constexpr const char* kGame = "Memory12";

class ProgressSubMenuTest : public ProgressWorld {
protected:
    void OpenGame() {
        world->RegisterScene(kGame, [](Engine::World& w) {
            Engine::AssetProblems problems;
            Engine::SceneSystem::Of(w)->Loader().LoadText(R"({"objects": [
              {"id": "game", "name": "GameController", "tag": "GameController",
               "components": [{"type": "TapGameController", "fields": {"_achievementSubMenu": "progress"}}]},
              {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}]},
              {"id": "progress", "name": "ProgressSubMenu", "parent": "canvas", "components": [{"type": "RectTransform"}]},
              {"id": "progress-menu", "use": "ProgressSubMenu", "parent": "progress"}]})",
                                                          kGame, problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        world->LoadScene(kGame);
        ASSERT_TRUE(RunUntilScene(kGame));
        world->RunFrames(2);
        menu = world->Find("Canvas")->GetComponentInChildren<ProgressMenuController>(true);
        ASSERT_NE(menu, nullptr);
    }
    Engine::GameObject* Panel() {
        for (Engine::Transform* child : menu->GetGameObject().GetTransform().Children())
            if (child->Owner().Name() == "ProgressPanel") return &child->Owner();
        return nullptr;
    }
    int Order() { return menu->GetGameObject().GetComponent<Engine::Canvas>()->SortingOrder(); }

    ProgressMenuController* menu = nullptr;
};

}  // namespace

TEST_F(ProgressSubMenuTest, ShowsTheGamesLevelAndTogglesBackToClosed) {
    ASSERT_TRUE(BootToMainMenu());
    Data()->Games().Find(kGame)->SetSuccesses(Threshold(AchievementType::Silver) + 1);
    OpenGame();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_EQ(Order(), 1);
    EXPECT_EQ(world->Find("ProgressButton")->GetComponent<Engine::UIImage>()->Sprite().name,
              "progress/shell_silver");
    EXPECT_FLOAT_EQ(menu->GetGameObject().GetComponentInChildren<Engine::Slider>(true)->Value(),
                    static_cast<float>(Threshold(AchievementType::Silver) + 1));

    menu->OnClickOnButton();
    EXPECT_TRUE(Panel()->ActiveSelf());
    EXPECT_EQ(Order(), 2);
    menu->OnClickOnButton();
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_EQ(Order(), 1);

    // The next time the game opens at gold, the crown is the gold one.
    Data()->Games().Find(kGame)->SetSuccesses(Threshold(AchievementType::Gold));
    world->LoadScene("MainMenu");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    OpenGame();
    EXPECT_EQ(world->Find("ProgressButton")->GetComponent<Engine::UIImage>()->Sprite().name,
              "progress/shell_gold");
}
