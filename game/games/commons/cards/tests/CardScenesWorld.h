#pragma once
// The whole game in a headless world, for the card scenes' tests: started from the loading scene, a game
// opened by name as the menus would, and the checks of a scene's layout on one screen shape.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/cards/Card.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace CardsTest {

class CardScenesWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;

    /// The game on a screen `width` x 1080 (4:3 to 21:9 in the height the canvas matches).
    void Open(int width) {
        _width = width;
        profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        GameTest::AddPlaySystems(*world, width, 1080);
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, 1080)));
        render.SetDrawEvery(1 << 20);
        world->GetSystem<Engine::UISystem>()->SetScreenSize({static_cast<float>(width), 1080});
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }
    void OpenGame(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, game));
        world->Tick();
    }
    void BackToMenu() {
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
    static std::string Picture(const Quillfin::Games::TheRightPicture::Cards::Card& card) {
        auto* r = card.GetPictureObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
        return r ? r->Sprite().name : "";
    }

    /// The screen rectangle of a world box centred on `centre`.
    static Engine::Rect OnScreen(Engine::Vec3 centre, float halfW, float halfH) {
        Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::Vec2 a = camera.WorldToScreen(centre + Engine::Vec3{-halfW, halfH, 0});
        const Engine::Vec2 b = camera.WorldToScreen(centre + Engine::Vec3{halfW, -halfH, 0});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    /// Each box is whole on screen and clear of every corner button (and the score shell when there is one).
    void ExpectWholeAndClear(const std::vector<std::pair<std::string, Engine::Rect>>& boxes) {
        std::vector<std::pair<std::string, Engine::Rect>> corners;
        for (const char* name : {"SettingsButton", "ProgressSubMenu", "ReturnButton", "ScoreShell"}) {
            Engine::GameObject* widget = world->Find(name);
            if (!widget) {
                EXPECT_STRNE(name, "SettingsButton");
                continue;
            }
            corners.emplace_back(name, widget->GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        const Engine::Rect whole{0, 0, static_cast<float>(_width), 1080};
        for (const auto& [what, box] : boxes) {
            EXPECT_TRUE(whole.Contains(box.Min()) && whole.Contains(box.Max())) << what << " off screen";
            for (const auto& [name, rect] : corners)
                EXPECT_FALSE(box.x < rect.Right() && rect.x < box.Right() && box.y < rect.Bottom() &&
                             rect.y < box.Bottom())
                    << what << " under " << name;
        }
    }

    GameTest::TestProfile profile{"mossaria-card-scenes"};
    std::unique_ptr<Engine::World> world;

private:
    int _width = 1920;
};

/// 4:3, 16:10, 16:9 and 21:9 (1024x768, 1280x800, 1920x1080, 2560x1080 in the height the canvas matches).
inline const auto kScreens = ::testing::Values(1440, 1728, 1920, 2520);

}  // namespace CardsTest
