/*
 * Keeps a single backdrop for the run and moves it with the main camera; Awake settles which copy
 * stays, and Start relies on that.
 */
#include "game/shell/Background.h"

#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/shell/NotificationsHelper.h"

namespace Quillfin::UI {

Background* Background::_instance = nullptr;

Background::~Background() {
    // A surplus copy must not clear the pointer to the one that was kept.
    if (_instance == this) _instance = nullptr;
}

void Background::Awake() {
    if (!Engine::KeepFirstCopy(_instance, *this)) return;
}

void Background::Start() {
    // Only the kept copy reports to the loading screen.
    if (_instance != this) return;
    Utils::NotificationsHelper::NotifyLoadingScreen("Background");
}

void Background::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vec3 at = camera->GetTransform().Position();
    Engine::Transform& own = GetTransform();
    own.SetPosition({at.x, at.y, own.Position().z});
}

}  // namespace Quillfin::UI
