#include "game/games/puzzles/MakeSomethingPart.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Puzzles::MakeSomething {

void MakeSomethingPart::VisitFields(Engine::FieldVisitor& v) {
    v.State("_gameController", _gameController);
    v.State("OnGoal", OnGoal);
    v.State("StartPosition", StartPosition);
}

void MakeSomethingPart::Awake() {
    GrabItem::Awake();
    SetCanUseHelp(true);
}

void MakeSomethingPart::Start() {
    GrabItem::Start();
    _gameController = Utils::ObjectsHelper::GetGameController<Commons::GameController>();
}

void MakeSomethingPart::OnGoalAction() {
    // Placed once: picked again it neither moves, sounds nor counts.
    if (OnGoal) return;
    OnGoal = true;
    SetDragEnabled(false);
    if (Engine::GameObject* outline = Goal.Get()) {
        GetTransform().SetPosition(outline->GetTransform().Position());
        // Destroying waits for the frame's end: detached now, the shadow counts one outline less at once.
        outline->GetTransform().SetParent(nullptr);
        outline->SetActive(false);
        GetWorld().Destroy(*outline);
    }
    Goal.Reset();
    if (Commons::GameController* game = _gameController.Get()) game->Next();
}

}  // namespace Quillfin::Games::Puzzles::MakeSomething
