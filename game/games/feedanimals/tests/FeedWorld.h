#pragma once
// The feeding games as they run headless, from the loading scene, with pointer events through the input
// system and the sounds they play recorded.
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
#include "engine/ui/UIText.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/feedanimals/AnimalToFeed.h"
#include "game/games/feedanimals/FeedAnimalsController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace FeedTest {

namespace Feed = Quillfin::Games::FeedAnimals;
using Quillfin::Audio::AudioIdentifier;

class FeedWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    // The screen, in pixels; a fixture may choose another before SetUp.
    int width = 1920;
    int height = 1080;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, width, height);
        Quillfin::RegisterGame(*world);
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    // Opens the game as its menu button does and waits until its first worm is there.
    void OpenGame(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, game));
        for (int i = 0; i < kFps && !Worm(); ++i)
            world->Tick();
        ASSERT_NE(Worm(), nullptr) << game << " shows no worm";
        world->Tick();
    }

    Feed::FeedAnimalsController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<Feed::FeedAnimalsController>();
    }
    Engine::GameObject* Worm() { return Game() ? Game()->Worm() : nullptr; }
    Feed::AnimalToFeed* Animal() { return world->FindObjectOfType<Feed::AnimalToFeed>(); }
    Engine::Vec3 AnimalAt() { return Animal()->GetTransform().Position(); }
    Quillfin::Games::Commons::Help::StaticHelp* Hint() {
        return world->FindObjectOfType<Quillfin::Games::Commons::Help::StaticHelp>();
    }
    std::string ScoreText() {
        Engine::GameObject* o = world->Find("Score");
        auto* text = o ? o->GetComponent<Engine::UIText>() : nullptr;
        return text ? text->Text() : "";
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 p) { return Engine::Camera::Main()->WorldToScreen(p); }
    // One finger's event, and the frame that dispatches it.
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0, bool tick = true) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = ToScreen(at);
        input->Inject(e);
        if (tick) world->Tick();
    }
    void Tap(Engine::Vec3 at) {
        Pointer(Engine::PointerPhase::Began, at);
        Pointer(Engine::PointerPhase::Ended, at);
    }
    // Runs frames until `holds`, for at most `seconds`; true when it held.
    template <class F>
    bool RunUntil(F holds, double seconds) {
        for (int i = 0; i < seconds * kFps; ++i) {
            if (holds()) return true;
            world->Tick();
        }
        return holds();
    }
    // Taps where the worm is (the crab's worm once it has landed) and waits until it is eaten.
    bool FeedOneWorm() {
        Engine::GameObject* worm = Worm();
        if (!worm) return false;
        const std::uint64_t id = worm->Id();
        const int score = Game()->Score();
        Tap(worm->GetTransform().Position());
        return RunUntil([&] { return Game()->Score() < score || (Worm() && Worm()->Id() != id); }, 8);
    }

    GameTest::TestProfile profile{"mossaria-feed"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    std::vector<AudioIdentifier> sounds;
};

}  // namespace FeedTest
