#pragma once
// The connect-the-dots games as they run headless: the loading scene and its long-lived controllers, a
// profile's preference store, physics, input and widgets; fingers go in through the input system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/drawpoints/DrawPointsController.h"
#include "game/games/drawpoints/DrawPointsPlayer.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace DrawPointsTest {

namespace DP = Quillfin::Games::DrawPoints;
using Quillfin::Audio::AudioIdentifier;

class DrawPointsWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    // Opens the game as its menu button does and waits until its first dot blinks.
    void OpenGame(const std::string& game) {
        Quillfin::Utils::GamesHelper::LoadGame(game);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, game, 5));
        for (int i = 0; i < 5 * kFps && !(Drawing() && Drawing()->CurrentPoint()); ++i)
            world->Tick();
        ASSERT_NE(Drawing(), nullptr) << game << " shows no drawing";
        ASSERT_NE(Drawing()->CurrentPoint(), nullptr) << game;
        // The dots pop in first.
        world->RunFrames(kFps / 2);
    }

    DP::DrawPointsController* Drawing() {
        auto* player = DP::DrawPointsPlayer::Instance();
        return player ? static_cast<DP::DrawPointsPlayer*>(player)->Drawing() : nullptr;
    }
    // The dots of the current chain, from its first.
    std::vector<DP::DrawPoint*> CurrentChain() {
        DP::DrawPointsController* d = Drawing();
        if (!d || d->StepIndex() < 0 || d->StepIndex() >= static_cast<int>(d->Steps().size())) return {};
        return DP::DrawPointsController::Chain(d->Steps()[static_cast<size_t>(d->StepIndex())].Get());
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        if (Engine::Camera* camera = Engine::Camera::Main()) return camera->WorldToScreen(p);
        const float ppu = kHeight / 10.0f;
        return {kWidth / 2.0f + p.x * ppu, kHeight / 2.0f - p.y * ppu};
    }
    void Finger(int finger, Engine::PointerPhase phase, Engine::Vec3 at) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = ToScreen(at);
        input->Inject(e);
        world->Tick();
    }
    static Engine::Vec3 At(DP::DrawPoint* p) { return p->GetTransform().Position(); }
    // Finger 0 goes down on `from` and slides through each dot in turn, a few frames per segment.
    void Slide(const std::vector<DP::DrawPoint*>& dots, bool lift = true) {
        Finger(0, Engine::PointerPhase::Began, At(dots.front()));
        for (size_t i = 1; i < dots.size(); ++i)
            for (int k = 1; k <= 4; ++k)
                Finger(0, Engine::PointerPhase::Moved,
                       Engine::Vec3::Lerp(At(dots[i - 1]), At(dots[i]), k / 4.0f));
        if (lift) Finger(0, Engine::PointerPhase::Ended, At(dots.back()));
    }
    // Draws every chain of the drawing on screen, then waits for what follows.
    void DrawAll() {
        DP::DrawPointsController* d = Drawing();
        while (d && !d->Done()) {
            const std::vector<DP::DrawPoint*> chain = CurrentChain();
            ASSERT_FALSE(chain.empty());
            Slide(chain);
        }
    }
    static bool LineShown(DP::DrawPoint* p) { return p->Line() && p->Line()->GetColor().a > 0; }

    GameTest::TestProfile profile{"mossaria-drawpoints"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    std::vector<AudioIdentifier> sounds;
};

}  // namespace DrawPointsTest
