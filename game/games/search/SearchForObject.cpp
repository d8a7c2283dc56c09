/*
 * Turns a touch into a flight to a slot. OnPointerDown takes the slot from the controller found in
 * Start and fixes the goal; Update then moves the object a share of the way each frame until it
 * lands and sets off the slot's fade.
 */
#include "game/games/search/SearchForObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/BlinkNDisappear.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/search/SearchForController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::SearchFor {

void SearchForObject::VisitFields(Engine::FieldVisitor& v) {
    v.State("_clicked", _clicked);
    v.State("_move", _move);
    v.State("_shadow", _shadow);
    v.State("_nextPosition", _nextPosition);
}

void SearchForObject::Start() {
    _gameController = Utils::ObjectsHelper::GetGameController<SearchForController>();
}

void SearchForObject::OnPointerDown() {
    if (_clicked) return;
    SearchForController* game = _gameController.Get();
    Engine::GameObject* shadow = game ? game->GetNextShadow() : nullptr;
    // No slot to fly to: the object stays, and a later touch may try again.
    if (!shadow) return;
    _clicked = true;
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::GoodAnswer);
    _shadow = shadow;
    const Engine::Vec3 slot = shadow->GetTransform().Position();
    _nextPosition = {slot.x, slot.y, slot.z + ZOffset};
    _move = true;
}

void SearchForObject::Update() {
    if (!_move) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vec3 position = transform.Position();
    // The steps shrink as the goal comes near and may never quite reach it, so within 0.01 units
    // the object is put exactly on it.
    if (Engine::Vec3::Distance(position, _nextPosition) < 0.01f) {
        _move = false;
        transform.SetPosition(_nextPosition);
        if (Engine::GameObject* shadow = _shadow.Get())
            if (auto* fade = shadow->GetComponent<Animation::BlinkNDisappear>()) fade->Disappear();
        return;
    }
    const float dt = static_cast<float>(GetWorld().DeltaTime());
    // A frame of 0.02 s covers 0.02 * 4 = 8% of what is left, so the object slows as it comes
    // near.
    transform.SetPosition(position + (_nextPosition - position) * (dt * Speed));
}

}  // namespace Quillfin::Games::SearchFor
