#include "game/games/green/Trash.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/AudiosController.h"
#include "game/games/green/ThrowOutTheTrashController.h"
#include "game/games/green/TrashCan.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Green::ThrowOutTheTrash {

void Trash::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_picture", _picture);
    v.State("_animator", _animator);
    v.State("_gameController", _gameController);
    v.State("_trashcan", _trashcan);
    v.State("OnGoal", OnGoal);
}

void Trash::Awake() {
    GrabItem::Awake();
    // Dropping in: no finger may take it before the opening is over.
    SetDragEnabled(false);
    SetCanUseHelp(true);
}

void Trash::Start() {
    GrabItem::Start();
    _gameController = Utils::ObjectsHelper::GetGameController<ThrowOutTheTrashController>();
    _animator = GetGameObject().GetComponent<Engine::Animator>();
}

void Trash::Initialize() {
    StartRoutine(DropRoutine());
}

Engine::Routine Trash::DropRoutine() {
    // Looked up here too: the drop may be started in the frame the piece was made, before its Start.
    if (!_animator) _animator = GetGameObject().GetComponent<Engine::Animator>();
    if (Engine::Animator* a = _animator.Get()) a->SetTrigger(std::string(Utils::Animations::Drop));
    co_await Engine::Wait(InitializationDuration);
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(Audio::AudioIdentifier::BubbleExploding, false);
}

void Trash::SetRotation(float rotation) {
    if (Engine::SpriteRenderer* picture = _picture.Get()) {
        Engine::Transform& t = picture->GetTransform();
        t.SetLocalRotation(t.LocalRotation() + rotation);
    }
}

void Trash::SetPicture(const Engine::SpriteAsset& sprite) {
    if (Engine::SpriteRenderer* picture = _picture.Get()) picture->SetSprite(sprite);
}

void Trash::OnContactStay(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.other.Get();
    if (!other || Goal || OnGoal) return;
    if (!other->CompareTag(Utils::Tags::Player)) return;
    Goal = other;
    if (TrashCan* can = other->GetComponent<TrashCan>()) {
        _trashcan = can;
        can->PieceOver(*this);
    }
}

void Trash::OnContactExit(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.other.Get();
    if (!other || !Goal || OnGoal) return;
    if (!other->CompareTag(Utils::Tags::Player)) return;
    if (TrashCan* can = _trashcan.Get()) can->PieceAway(this);
    _trashcan.Reset();
    Goal.Reset();
}

void Trash::OnGoalAction() {
    // A second release on the bin (two fingers, a late event) must not count twice.
    if (OnGoal) return;
    GrabItem::OnGoalAction();
    if (TrashCan* can = _trashcan.Get()) {
        can->PlayParticles();
        can->PieceAway(this);
    }
    if (ThrowOutTheTrashController* game = _gameController.Get()) game->Next(*this);
    GetWorld().Destroy(GetGameObject());
}

void Trash::OnDestroy() {
    // Its contact ends with it: a bin it was swelling must not stay swollen.
    if (TrashCan* can = _trashcan.Get()) can->PieceAway(this);
}

}  // namespace Quillfin::Games::Green::ThrowOutTheTrash
