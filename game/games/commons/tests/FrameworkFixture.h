#pragma once
// The game as it runs headless: the loading scene with the long-lived panels, a profile's preference
// store, widgets and input, and the framework's sample game (three bubbles to tap).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameRegistration.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace FrameworkTest {

class FrameworkWorld : public ::testing::Test {
protected:
    void SetUp() override {
        store = &profile.Open();

        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        input = &GameTest::AddPlaySystems(*world);
        audio = &Engine::AudioSystem::Install(*world, true);
        Quillfin::RegisterGame(*world);
    }
    void TearDown() override {
        world.reset();
        profile.Close();
    }

    // The app's start, up to the main menu.
    void StartToMainMenu() {
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(RunUntilScene("MainMenu", 15));
    }
    bool RunUntilScene(const std::string& scene, double seconds = 5) {
        return GameTest::RunUntilScene(*world, scene, seconds);
    }
    // Opens a scene the way a game button does, and lets its objects start.
    void OpenGame(const std::string& scene) {
        UI()->LoadScene(scene, false);
        ASSERT_TRUE(RunUntilScene(scene));
        world->Tick();
    }
    Quillfin::UI::UIController* UI() { return Quillfin::UI::UIController::Instance(); }

    // A finger's press and release at the centre of the named widget: two frames.
    bool Tap(const std::string& name) { return Shown(name) && GameTest::Tap(*world, *input, name); }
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

    GameTest::TestProfile profile{"mossaria-framework"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    Engine::AudioSystem* audio = nullptr;
};

}  // namespace FrameworkTest
