#pragma once
// The colouring games as they run headless: the loading scene and its long-lived controllers, a profile,
// physics, input, widgets and a headless renderer (the paint layers get their canvases when drawn);
// pointer events go in through the input system and reach the paint layers as the app sends them.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace ColoringTest {

class ColoringWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        auto device = Engine::RenderDevice::CreateHeadless(screenWidth, screenHeight);
        ASSERT_TRUE(device);
        world->AddSystem(std::make_unique<Engine::RenderSystem>(std::move(device)));
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, screenWidth, screenHeight);
        Engine::World* w = world.get();
        input->AddPointerInterceptor(std::numeric_limits<int>::min(), [w](const Engine::PointerEventData& e) {
            using Phase = Engine::PaintLayer::Phase;
            const Phase phase = e.phase == Engine::PointerPhase::Began ? Phase::Began
                                : e.IsEnd()                            ? Phase::Ended
                                                                       : Phase::Moved;
            Engine::PaintLayer::DispatchPointer(*w, e.finger, phase, e.world.XY());
            return false;
        });
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    // Opens the game as its menu button does.
    void OpenGame(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, game));
    }
    // A scene of the given objects (JSON object texts joined by commas), loaded now.
    void LoadObjects(const std::string& objects) {
        Engine::SceneLoader* loader = &Engine::SceneSystem::Of(*world)->Loader();
        const std::string name = "ColoringFixture" + std::to_string(++_scenes);
        const std::string text = "{\"objects\": [\n" + objects + "\n]}";
        world->RegisterScene(name, [loader, text, name](Engine::World&) {
            Engine::AssetProblems problems;
            loader->LoadText(text, name + ".json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        ASSERT_TRUE(world->LoadSceneNow(name));
    }
    template <typename F>
    bool RunUntil(F holds, double seconds) {
        for (int i = 0; i < seconds * kFps; ++i) {
            if (holds()) return true;
            world->Tick();
        }
        return holds();
    }
    void Run(double seconds) {
        for (int i = 0; i < seconds * kFps; ++i)
            world->Tick();
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        Engine::Camera* camera = Engine::Camera::Main();
        return camera ? camera->WorldToScreen(p) : Engine::Vec2{kWidth / 2.0f, kHeight / 2.0f};
    }
    // One pointer event, sent with the next frame.
    void Queue(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = ToScreen(at);
        input->Inject(e);
    }
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0) {
        Queue(phase, at, finger);
        world->Tick();
    }
    void Tap(Engine::Vec3 at) {
        Pointer(Engine::PointerPhase::Began, at);
        Pointer(Engine::PointerPhase::Ended, at);
    }

    // The screen, in pixels; a fixture may choose another before SetUp.
    int screenWidth = kWidth, screenHeight = kHeight;
    GameTest::TestProfile profile{"mossaria-coloring"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;

private:
    int _scenes = 0;
};

}  // namespace ColoringTest
