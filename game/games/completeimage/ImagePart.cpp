/*
 * Places a part for good: the part itself stays in the scene at the gap's position, and only the
 * gap object is destroyed. Start() looks up the controller and the move animation once, and the
 * drop handler skips whichever of them is null.
 */
#include "game/games/completeimage/ImagePart.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/MoveAnimation.h"
#include "game/games/completeimage/CompleteImageController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::CompleteImage {

void ImagePart::VisitFields(Engine::FieldVisitor& v) {
    v.State("_gameController", _gameController);
    v.State("_moveAnimation", _moveAnimation);
    v.State("OnGoal", OnGoal);
    v.State("StartPosition", StartPosition);
}

void ImagePart::Awake() {
    GrabItem::Awake();
    SetCanUseHelp(true);
}

void ImagePart::Start() {
    GrabItem::Start();
    _gameController = Utils::ObjectsHelper::GetGameController<CompleteImageController>();
    // The search takes in child objects, so the animation may sit below the part.
    _moveAnimation = GetGameObject().GetComponentInChildren<Animation::MoveAnimation>();
}

void ImagePart::OnGoalAction() {
    // A second release on the gap (two fingers, a late event) must not count twice.
    if (OnGoal) return;
    Engine::GameObject* place = Goal.Get();
    GrabItem::OnGoalAction();
    // Picked again later it neither moves, sounds nor counts.
    SetDragEnabled(false);
    if (place) {
        GetTransform().SetPosition(place->GetTransform().Position());
        GetWorld().Destroy(*place);
    }
    Goal.Reset();
    // Started after the snap, so that the move begins with the part already in the gap.
    if (Animation::MoveAnimation* move = _moveAnimation.Get()) move->PlayMoveAnimation();
    if (CompleteImageController* game = _gameController.Get()) game->Next();
}

}  // namespace Quillfin::Games::CompleteImage
