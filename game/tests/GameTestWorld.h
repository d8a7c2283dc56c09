#pragma once
// The engine a game scene test runs on: the scene data with every engine component type, and the systems of
// play (animators, physics, input, widgets). Sound is left to each fixture: where its system sits in the
// frame order is part of what some tests time.
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/SceneSystem.h"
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

}  // namespace GameTest
