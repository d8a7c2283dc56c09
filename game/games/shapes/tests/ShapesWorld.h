#pragma once
// The shape games as they run headless: the loading scene and its long-lived controllers, a profile's
// preference store, physics, input and widgets; pointer events go in through the input system.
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
#include "game/games/shapes/Goal.h"
#include "game/games/shapes/Shape.h"
#include "game/games/shapes/ShapeGameController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace ShapesTest {

namespace Shapes = Quillfin::Games::Shapes::Shapes;
using Quillfin::Audio::AudioIdentifier;

class ShapesWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        // Silent, but with the generated clips: a voice without its clip is never started.
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(RunUntilScene("MainMenu", 15));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    bool RunUntilScene(const std::string& scene, double seconds = 5) {
        return GameTest::RunUntilScene(*world, scene, seconds);
    }
    // Opens the game as its menu button does and waits until its first shape is on screen.
    void OpenGame(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(RunUntilScene(game));
        for (int i = 0; i < 3 * kFps && !CurrentShape(); ++i)
            world->Tick();
        ASSERT_NE(CurrentShape(), nullptr) << game << " shows no shape";
        // Let the shape start (it records its start position).
        world->Tick();
    }

    Shapes::ShapeGameController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<Shapes::ShapeGameController>();
    }
    // The shape on screen (templates are inactive and never found).
    Shapes::Shape* CurrentShape() { return world->FindObjectOfType<Shapes::Shape>(); }
    std::vector<Shapes::Goal*> Goals() {
        std::vector<Shapes::Goal*> goals;
        for (const auto& g : Game()->Goals())
            goals.push_back(g.Get());
        return goals;
    }
    Shapes::Goal* GoalWithTag(const std::string& tag) {
        for (Shapes::Goal* g : Goals())
            if (g && g->GetGameObject().Tag() == tag) return g;
        return nullptr;
    }
    Shapes::Goal* GoalWithOtherTag(const std::string& tag) {
        for (Shapes::Goal* g : Goals())
            if (g && g->GetGameObject().Tag() != tag) return g;
        return nullptr;
    }
    std::string ScoreText() {
        Engine::GameObject* o = world->Find("Score");
        auto* text = o ? o->GetComponent<Engine::UIText>() : nullptr;
        return text ? text->Text() : "";
    }

    // Through the scene's camera, as the input system reads it back.
    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        if (Engine::Camera* camera = Engine::Camera::Main()) return camera->WorldToScreen(p);
        const float ppu = kHeight / 10.0f;
        return {kWidth / 2.0f + p.x * ppu, kHeight / 2.0f - p.y * ppu};
    }
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at) {
        Engine::PointerEventData e;
        e.finger = 0;
        e.phase = phase;
        e.screen = ToScreen(at);
        input->Inject(e);
        world->Tick();
    }
    // A finger drags from `from` to `to` over a few frames, rests there, and lifts.
    void Drag(Engine::Vec3 from, Engine::Vec3 to) {
        Pointer(Engine::PointerPhase::Began, from);
        constexpr int steps = 6;
        for (int i = 1; i <= steps; ++i)
            Pointer(Engine::PointerPhase::Moved, Engine::Vec3::Lerp(from, to, static_cast<float>(i) / steps));
        Pointer(Engine::PointerPhase::Moved, to);
        Pointer(Engine::PointerPhase::Ended, to);
    }
    // Drags the shape on screen onto the goal of its tag; false when there is none.
    bool DropOnItsGoal() {
        Shapes::Shape* shape = CurrentShape();
        if (!shape) return false;
        Shapes::Goal* goal = GoalWithTag(shape->GetGameObject().Tag());
        if (!goal) return false;
        Drag(shape->GetTransform().Position(), goal->GetTransform().Position());
        return true;
    }

    GameTest::TestProfile profile{"mossaria-shapes"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
};

}  // namespace ShapesTest
