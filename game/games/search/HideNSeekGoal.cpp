/*
 * Turns the first contact with the object tagged as the player into a single find. Trigger and
 * solid contacts both lead to Discover, which plays the reactions, reports to the controller and
 * then destroys its own object. AimPoint gives the controller the spot its hint should move to.
 */
#include "game/games/search/HideNSeekGoal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Fields.h"
#include "game/games/search/HideNSeekController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::HideNSeek {

void HideNSeekGoal::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_columnAnimator", _columnAnimator);
    v.Field("_character", _character);
    v.State("_gameController", _gameController);
    v.State("Found", _found);
}

void HideNSeekGoal::Start() {
    _gameController = Utils::ObjectsHelper::GetGameController<HideNSeekController>();
}

Engine::Vec3 HideNSeekGoal::AimPoint() const {
    const Engine::Vec3 at = GetTransform().Position();
    // The collider may sit off the object's origin, so its centre is preferred; it is
    // two-dimensional, hence the depth from the transform. Without a circle collider the object's
    // position serves.
    if (const auto* circle = GetGameObject().GetComponent<Engine::CircleCollider2D>()) {
        const Engine::Vec2 centre = circle->WorldCenter();
        return {centre.x, centre.y, at.z};
    }
    return at;
}

void HideNSeekGoal::OnTriggerEnter2D(const Engine::Collision2D& collision) {
    Discover(collision.other.Get());
}

void HideNSeekGoal::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Discover(collision.other.Get());
}

void HideNSeekGoal::Discover(const Engine::GameObject* other) {
    // The glass may meet the place with two contacts in one frame; the place is found once.
    if (_found || !other || other->Tag() != Utils::Tags::Player) return;
    // Set before the calls below, so a further contact stops at the check above.
    _found = true;
    if (Engine::Animator* cover = _columnAnimator.Get()) cover->SetTrigger(std::string(ColumnAnimation));
    if (Animation::GameCharacter* friendHidden = _character.Get()) {
        friendHidden->TriggerHappyAnimation();
        friendHidden->EndGame();
    }
    // The controller finds this place by its address, so the report comes before the destruction.
    if (HideNSeekController* game = _gameController.Get()) game->Next(*this);
    GetWorld().Destroy(GetGameObject());
}

}  // namespace Quillfin::Games::HideNSeek
