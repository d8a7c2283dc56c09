#pragma once
// The engine a game scene test runs on: the scene data with every engine component type, and the systems of
// play (animators, physics, input, widgets); waiting for a scene and tapping a widget as a finger would.
// Sound is left to each fixture: where its system sits in the frame order is part of what some tests time.
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/UISystem.h"

namespace GameTest {

/// Installs the scene system and registers the engine's component types (audio's when asked).
inline Engine::SceneSystem& InstallSceneData(Engine::World& world, bool audioComponents) {
    auto& scenes = Engine::SceneSystem::Install(world);
    Engine::RegisterRenderComponents(scenes.Registry());
    Engine::RegisterAnimComponents(scenes.Registry());
    Engine::RegisterPhysicsComponents(scenes.Registry());
    Engine::RegisterUIComponents(scenes.Registry());
    if (audioComponents) Engine::RegisterAudioComponents(scenes.Registry());
    return scenes;
}

/// Adds animators, physics, input on a screen of the given pixel size, and widgets, in the game's order.
inline Engine::InputSystem& AddPlaySystems(Engine::World& world, int width = 1920, int height = 1080) {
    world.AddSystem(std::make_unique<Engine::AnimatorSystem>());
    world.AddSystem(std::make_unique<Engine::PhysicsSystem>(world));
    auto& input = world.AddSystem(std::make_unique<Engine::InputSystem>(world));
    input.SetScreenSize(width, height);
    world.AddSystem(std::make_unique<Engine::UISystem>(world));
    return input;
}

/// Runs frames until `scene` is active with no change pending, for at most `seconds` of game time; true
/// when it got there.
inline bool RunUntilScene(Engine::World& world, const std::string& scene, double seconds = 5) {
    for (int i = 0; i < seconds * Engine::World::kFrameRate; ++i) {
        if (world.ActiveSceneName() == scene && world.PendingScene().empty()) return true;
        world.Tick();
    }
    return world.ActiveSceneName() == scene;
}

/// A finger pressing and releasing at `screen` (pixels), a frame each, through the input system.
inline void TapAt(Engine::World& world, Engine::InputSystem& input, Engine::Vec2 screen) {
    Engine::PointerEventData e;
    e.finger = 0;
    e.screen = screen;
    e.phase = Engine::PointerPhase::Began;
    input.Inject(e);
    world.Tick();
    e.phase = Engine::PointerPhase::Ended;
    input.Inject(e);
    world.Tick();
}

/// Taps the centre of the named widget (active or not: the input system decides what the press reaches);
/// false, with no frame run, when no object of that name has a rect transform.
inline bool Tap(Engine::World& world, Engine::InputSystem& input, const std::string& name) {
    Engine::GameObject* o = world.Find(name);
    auto* rt = o ? o->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rt) return false;
    const Engine::Rect r = rt->ScreenRect();
    TapAt(world, input, {r.x + r.w / 2, r.y + r.h / 2});
    return true;
}

}  // namespace GameTest
