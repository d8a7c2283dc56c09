#pragma once
// A world as the game runs it headless, without a window or device services: the scene system with every
// engine and game type, animators, input and widgets. Scenes come from the repository's assets/scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/GameRegistration.h"
#include "game/tests/GameTestWorld.h"

namespace ShellTest {

class ShellWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, false);
        input = &GameTest::AddPlaySystems(*world);
        Quillfin::RegisterGame(*world);
    }
    void TearDown() override { world.reset(); }

    // Starts the app: the loading scene, then frames until the main menu is up (at most `seconds`).
    bool StartToMainMenu(double seconds = 10) {
        if (!world->LoadSceneNow(Quillfin::FirstScene())) return false;
        return RunUntilScene("MainMenu", seconds);
    }
    bool RunUntilScene(const std::string& scene, double seconds = 5) {
        return GameTest::RunUntilScene(*world, scene, seconds);
    }

    // The active button of that object name; null when there is none.
    Engine::Button* ButtonNamed(const std::string& name) {
        Engine::GameObject* o = world->Find(name);
        return o ? o->GetComponent<Engine::Button>() : nullptr;
    }
    // A finger's tap at the centre of the named widget, through the input system as a device would.
    bool Tap(const std::string& name) { return GameTest::Tap(*world, *input, name); }

    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
};

}  // namespace ShellTest
