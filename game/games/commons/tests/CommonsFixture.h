#pragma once
// A headless world for the mini-game framework's scene tests: scene files, physics, input and animators,
// the framework's components and a small game (a controller that counts Next() and a piece that reports
// reaching its goal). Frames run at 30 per second; sounds are written down instead of played.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RegisterUIComponents.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/CommonsRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/GameController.h"
#include "game/games/commons/GrabItem.h"
#include "game/shell/ObjectsHelper.h"

namespace CommonsTest {

using Quillfin::Audio::AudioIdentifier;

/// Counts the steps its pieces report.
class CountingGame : public Quillfin::Games::Commons::GameController {
public:
    void Next() override { ++steps; }
    int steps = 0;
};

/// A piece of a drag-and-drop game as the games make them: it drives the hint and, on its goal, snaps onto
/// it, tells the game and (unless `_stayEnabled`) can no longer be picked.
class TestPiece : public Quillfin::Games::Commons::Gameplay::DragAndDrop::GrabItem {
public:
    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_stayEnabled", _stayEnabled); }
    using DragNDropOnGoal::CanUseHelp;

protected:
    void Awake() override {
        GrabItem::Awake();
        SetCanUseHelp(true);
    }
    void Start() override {
        GrabItem::Start();
        _game = Quillfin::Utils::ObjectsHelper::GetGameController<CountingGame>();
    }
    void OnGoalAction() override {
        GrabItem::OnGoalAction();
        if (Engine::GameObject* goal = Goal.Get())
            GetTransform().SetPosition(goal->GetTransform().Position());
        if (!_stayEnabled) SetDragEnabled(false);
        if (_game) _game->Next();
    }

private:
    bool _stayEnabled = false;
    Engine::Ref<CountingGame> _game;
};

class CommonsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        auto& scenes = Engine::SceneSystem::Install(*world);
        registry = &scenes.Registry();
        Engine::RegisterRenderComponents(*registry);
        Engine::RegisterAnimComponents(*registry);
        Engine::RegisterPhysicsComponents(*registry);
        Engine::RegisterUIComponents(*registry);
        Quillfin::Games::Commons::RegisterCommonsComponents(*registry);
        registry->Register<CountingGame>("CountingGame");
        registry->Register<TestPiece>("TestPiece");
        world->AddSystem(std::make_unique<Engine::AnimatorSystem>());
        physics = &world->AddSystem(std::make_unique<Engine::PhysicsSystem>(*world));
        input = &world->AddSystem(std::make_unique<Engine::InputSystem>(*world));
        input->SetScreenSize(kWidth, kHeight);
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
        // Scenes from this folder's scenes/ (test scenes stay out of the game's assets).
        Engine::SceneLoader* loader = &scenes.Loader();
        world->AddSceneProvider([loader](Engine::World&, const std::string& name) {
            std::ifstream file(std::string(MOSSARIA_SOURCE_DIR) + "/game/games/commons/tests/scenes/" + name +
                               ".json");
            if (!file) return false;
            std::stringstream text;
            text << file.rdbuf();
            Engine::AssetProblems problems;
            const bool ok = loader->LoadText(text.str(), name + ".json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
            return ok;
        });
    }
    // Loads a scene written in the test (switching to it as the game would).
    void LoadSceneText(const std::string& text) {
        Engine::SceneLoader* loader = &Engine::SceneSystem::Of(*world)->Loader();
        const std::string name = "Inline" + std::to_string(++_inlineScenes);
        world->RegisterScene(name, [loader, text, name](Engine::World&) {
            Engine::AssetProblems problems;
            loader->LoadText(text, name + ".json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        ASSERT_TRUE(world->LoadSceneNow(name));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
    }

    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    // Without a camera the screen shows a half-height of 5 world units around the origin.
    static constexpr float kPixelsPerUnit = kHeight / 10.0f;

    static Engine::Vec2 ToScreen(float x, float y) {
        return {kWidth / 2.0f + x * kPixelsPerUnit, kHeight / 2.0f - y * kPixelsPerUnit};
    }
    // One pointer event at world (x, y), delivered at the start of the next frame, which this runs.
    void Pointer(int finger, Engine::PointerPhase phase, float x, float y, bool mouse = false) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = ToScreen(x, y);
        e.fromMouse = mouse;
        input->Inject(e);
    }
    void Down(int finger, float x, float y) { Pointer(finger, Engine::PointerPhase::Began, x, y); }
    void MoveTo(int finger, float x, float y) { Pointer(finger, Engine::PointerPhase::Moved, x, y); }
    void Up(int finger, float x, float y) { Pointer(finger, Engine::PointerPhase::Ended, x, y); }
    void Frames(int n) { world->RunFrames(n); }

    Engine::GameObject& Object(const std::string& name) {
        Engine::GameObject* o = world->Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    Engine::Vec3 PositionOf(const std::string& name) { return Object(name).GetTransform().Position(); }
    int CountSounds(AudioIdentifier id) const {
        int n = 0;
        for (AudioIdentifier s : sounds)
            n += s == id;
        return n;
    }

    std::unique_ptr<Engine::World> world;
    Engine::ComponentRegistry* registry = nullptr;
    Engine::PhysicsSystem* physics = nullptr;
    Engine::InputSystem* input = nullptr;
    std::vector<AudioIdentifier> sounds;

private:
    int _inlineScenes = 0;
};

}  // namespace CommonsTest
