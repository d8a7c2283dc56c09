/*
 * Steps through the drawings of a scene by index. Start selects the first, and each drawing calls
 * Next when it is done, which retires its object, activates the following one and gives its
 * controller to the touch player.
 */
#include "game/games/drawpoints/DrawPointsMainController.h"

#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/drawpoints/DrawPointsPlayer.h"

namespace Quillfin::Games::DrawPoints {

void DrawPointsMainController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_steps", _steps);
    v.State("_stepIndex", _stepIndex);
}

void DrawPointsMainController::Start() {
    GameController::Start();
    Next();
}

void DrawPointsMainController::Next() {
    const int count = static_cast<int>(_steps.size());
    // A late call after the last step must not win the game twice.
    if (_stepIndex >= count) return;
    if (_stepIndex >= 0)
        if (Engine::GameObject* done = _steps[static_cast<size_t>(_stepIndex)].Get())
            GetWorld().Destroy(*done, EndStepAnimationDuration);
    ++_stepIndex;
    // With three steps the fourth call ends the game and leaves the index at 3, which the check at
    // the top then catches.
    if (_stepIndex >= count) {
        EndGame();
        return;
    }
    Engine::GameObject* step = _steps[static_cast<size_t>(_stepIndex)].Get();
    if (!step) return;
    step->SetActive(true);
    if (auto* player = DrawPointsPlayer::Instance())
        player->UpdateMainObject(step->GetComponentInChildren<DrawPointsController>());
}

}  // namespace Quillfin::Games::DrawPoints
