#pragma once
// The game as it runs headless: the loading scene with the long-lived panels, a profile's preference
// store, widgets and input, and the framework's sample game (three bubbles to tap).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"

namespace FrameworkTest {

class FrameworkWorld : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mossaria-framework-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        profile = pattern;
        store = std::make_unique<Engine::PreferenceStore>(profile / "preferences.json");
        Engine::PreferenceStore::SetCurrent(store.get());

        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        input = &GameTest::AddPlaySystems(*world);
        audio = &Engine::AudioSystem::Install(*world, true);
        Quillfin::RegisterGame(*world);
    }
    void TearDown() override {
        world.reset();
        Engine::PreferenceStore::SetCurrent(nullptr);
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(profile, ec);
    }

    // The app's start, up to the main menu.
    void StartToMainMenu() {
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(RunUntilScene("MainMenu", 15));
    }
    bool RunUntilScene(const std::string& scene, double seconds = 5) {
        for (int i = 0; i < seconds * Engine::World::kFrameRate; ++i) {
            if (world->ActiveSceneName() == scene && world->PendingScene().empty()) return true;
            world->Tick();
        }
        return world->ActiveSceneName() == scene;
    }
    // Opens a scene the way a game button does, and lets its objects start.
    void OpenGame(const std::string& scene) {
        UI()->LoadScene(scene, false);
        ASSERT_TRUE(RunUntilScene(scene));
        world->Tick();
    }
    Quillfin::UI::UIController* UI() { return Quillfin::UI::UIController::Instance(); }

    // A finger's press and release at the centre of the named widget: two frames.
    bool Tap(const std::string& name) {
        Engine::GameObject* o = world->Find(name);
        auto* rt = o ? o->GetComponent<Engine::RectTransform>() : nullptr;
        if (!rt || !o->ActiveInHierarchy()) return false;
        const Engine::Rect r = rt->ScreenRect();
        Engine::PointerEventData e;
        e.finger = 0;
        e.screen = {r.x + r.w / 2, r.y + r.h / 2};
        e.phase = Engine::PointerPhase::Began;
        input->Inject(e);
        world->Tick();
        e.phase = Engine::PointerPhase::Ended;
        input->Inject(e);
        world->Tick();
        return true;
    }
    // Taps the sample game's three bubbles; the last tap's frame is the game's last step.
    void WinSampleGame() {
        for (const char* bubble : {"Bubble1", "Bubble2", "Bubble3"})
            ASSERT_TRUE(Tap(bubble)) << bubble;
    }

    bool Shown(const std::string& name) {
        Engine::GameObject* o = world->Find(name);
        return o && o->ActiveInHierarchy();
    }
    bool Blinking(const std::string& name) {
        Engine::GameObject* o = world->Find(name);
        auto* b = o ? o->GetComponent<Quillfin::UI::BlinkButton>() : nullptr;
        return b && b->IsBlinking();
    }
    // The button's animator is playing its pulse (the boolean was taken, not only set).
    bool Pulsing(const std::string& name) {
        Engine::GameObject* o = world->Find(name);
        auto* a = o ? o->GetComponent<Engine::Animator>() : nullptr;
        return a && a->IsInState("Blinking");
    }

    std::filesystem::path profile;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    Engine::AudioSystem* audio = nullptr;
};

}  // namespace FrameworkTest
