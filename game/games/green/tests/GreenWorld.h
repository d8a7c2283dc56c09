#pragma once
// The sea-cleaning games as they run headless: the loading scene and its long-lived controllers, a
// profile's preference store, physics, input and widgets, and (for the oil) a headless renderer, so that
// the paint layer gets its canvas; pointer events go in through the input system.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace GreenTest {

class GreenWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    // 5:3, so that a camera 12 units high shows 20 across.
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;

    explicit GreenWorld(bool render) : _render(render) {}

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        if (_render) {
            auto device = Engine::RenderDevice::CreateHeadless(kWidth, kHeight);
            ASSERT_TRUE(device);
            world->AddSystem(std::make_unique<Engine::RenderSystem>(std::move(device)));
        }
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        if (_render) {
            // The app's hook: paint layers watch the world's presses after the widgets.
            Engine::World* w = world.get();
            input->AddPointerInterceptor(
                std::numeric_limits<int>::min(), [w](const Engine::PointerEventData& e) {
                    using Phase = Engine::PaintLayer::Phase;
                    const Phase phase = e.phase == Engine::PointerPhase::Began ? Phase::Began
                                        : e.IsEnd()                            ? Phase::Ended
                                                                               : Phase::Moved;
                    Engine::PaintLayer::DispatchPointer(*w, e.finger, phase, e.world.XY());
                    return false;
                });
        }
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
    // Runs frames until `holds`, for at most `seconds`; true when it held.
    template <typename F>
    bool RunUntil(F holds, double seconds) {
        for (int i = 0; i < seconds * kFps; ++i) {
            if (holds()) return true;
            world->Tick();
        }
        return holds();
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        Engine::Camera* camera = Engine::Camera::Main();
        return camera ? camera->WorldToScreen(p) : Engine::Vec2{kWidth / 2.0f, kHeight / 2.0f};
    }
    // One pointer event, not yet dispatched (the next frame takes every queued one at once).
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

    GameTest::TestProfile profile{"mossaria-green"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;

private:
    bool _render;
};

}  // namespace GreenTest
