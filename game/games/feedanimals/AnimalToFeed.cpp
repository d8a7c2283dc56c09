/*
 * Turns touches into movement and contacts with worms into progress of the game. FollowTouch
 * stores a target and raises _followTouch; Update then moves the animal each frame through the
 * subclass's MoveToTouchPosition until its IsNearTarget holds. Contacts run apart from that flag,
 * so a worm that reaches a resting animal is eaten too, and Eat reports it to the controller's
 * Next.
 */
#include "game/games/feedanimals/AnimalToFeed.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/feedanimals/FeedAnimalsController.h"
#include "game/games/feedanimals/FeedAnimalsPlayer.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::FeedAnimals {

void AnimalToFeed::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_gameController", _gameController);
    v.Field("_particles", _particles);
    v.State("TouchDistance", TouchDistance);
    v.State("SpriteRenderer", SpriteRenderer);
    v.State("LookAtPosition", LookAtPosition);
    v.State("_animator", _animator);
    v.State("_followTouch", _followTouch);
    v.State("_help", _help);
    // Passed as a function because the subclass computes the value; no member stores it.
    v.State("Animation", [this] { return Animation(); });
}

void AnimalToFeed::Awake() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    // The picture may sit on a child that the animator moves.
    SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(false);
}

void AnimalToFeed::Start() {
    _help = Utils::ObjectsHelper::GetHelp<Commons::Help::StaticHelp>();
    if (auto* player = FeedAnimalsPlayer::Instance()) player->UpdateMainObject(this);
}

// The hint's timer stops and the target changes on every call, but the animator flag is raised
// only when a walk begins.
void AnimalToFeed::FollowTouch(Engine::Vec3 touchPosition) {
    if (Commons::Help::StaticHelp* help = _help.Get()) help->InterruptTimer();
    LookAtPosition = {touchPosition.x, touchPosition.y, GetTransform().Position().z};
    if (_followTouch) return;
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(Animation(), true);
    _followTouch = true;
}

// The hint stays unarmed when no controller is set, as well as after the end of the game.
void AnimalToFeed::EndFollowTouch() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(Animation(), false);
    _followTouch = false;
    Commons::Help::StaticHelp* help = _help.Get();
    FeedAnimalsController* game = _gameController.Get();
    if (help && game && !game->GameEnded()) help->InitTimer();
}

// The distance is tested before the move, so the frame that brings the animal within range still
// counts as following; the next Update ends it.
void AnimalToFeed::Update() {
    if (!_followTouch) return;
    if (IsNearTarget())
        EndFollowTouch();
    else
        MoveToTouchPosition();
}

void AnimalToFeed::OnTriggerEnter2D(const Engine::Collision2D& collision) {
    if (Engine::GameObject* other = collision.other.Get()) Eat(*other);
}

void AnimalToFeed::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (Engine::GameObject* other = collision.other.Get()) Eat(*other);
}

// The worm is destroyed before Next runs, because Next may place the following worm at once, and
// the pending mark is what turns a second contact away.
void AnimalToFeed::Eat(Engine::GameObject& worm) {
    // Two of the animal's colliders can meet the same worm in one frame; it is gone after the first.
    if (worm.Tag() != Utils::Tags::Enemy || worm.IsDestroyPending()) return;
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::GoodAnswer);
    GetWorld().Destroy(worm);
    if (FeedAnimalsController* game = _gameController.Get()) game->Next();
}

}  // namespace Quillfin::Games::FeedAnimals
