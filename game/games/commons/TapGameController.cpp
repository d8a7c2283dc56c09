#include "game/games/commons/TapGameController.h"

#include "engine/scene/Fields.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::Games::Commons {

void TapGameController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_steps", _steps);
}

void TapGameController::Next() {
    // A step after the end (a late tap) must not end the game a second time.
    if (_ended) return;
    ++_done;
    if (_done < _steps) return;
    _ended = true;
    StartRoutine(EndGameRoutine());
}

Engine::Routine TapGameController::EndGameRoutine() {
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Commons
