/*
 * Makes a drop on the goal final: the piece is locked, takes the slot's x and y, destroys the slot
 * and reports to the controller looked up in Start. The controller gets the piece's waiting spot
 * with it, so it can offer the next piece there.
 */
#include "game/games/puzzles/PuzzlePart.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/puzzles/PuzzleController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Puzzles::Puzzles {

void PuzzlePart::VisitFields(Engine::FieldVisitor& v) {
    v.State("_puzzleController", _puzzleController);
    v.State("OnGoal", OnGoal);
    v.State("StartPosition", StartPosition);
}

void PuzzlePart::Awake() {
    GrabItem::Awake();
    SetCanUseHelp(true);
}

void PuzzlePart::Start() {
    GrabItem::Start();
    _puzzleController = Utils::ObjectsHelper::GetGameController<PuzzleController>();
}

void PuzzlePart::MoveToStartPosition() {
    GrabItem::MoveToStartPosition();
    if (!OnGoal && Help) Help->UpdateStartAndEndPositions(GetGameObject(), true);
}

void PuzzlePart::OnGoalAction() {
    // Picked again once placed, it neither moves, sounds nor counts.
    if (OnGoal) return;
    OnGoal = true;
    SetDragEnabled(false);
    if (Engine::GameObject* slot = Goal.Get()) {
        const Engine::Vec3 at = slot->GetTransform().Position();
        // Only x and y come from the slot. The piece keeps the depth of its waiting spot, whatever
        // the slot's z is.
        GetTransform().SetPosition({at.x, at.y, StartPosition.z});
        GetWorld().Destroy(*slot);
    }
    Goal.Reset();
    if (PuzzleController* puzzle = _puzzleController.Get())
        puzzle->PuzzlePartOnGoal(GetGameObject(), StartPosition);
}

}  // namespace Quillfin::Games::Puzzles::Puzzles
