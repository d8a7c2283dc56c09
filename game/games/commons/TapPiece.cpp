/*
 * Turns a tap into one step of the game, with the flag set before the controller is told, so that
 * a repeated call changes nothing.
 */
#include "game/games/commons/TapPiece.h"

#include "engine/core/GameObject.h"
#include "game/games/commons/GameController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Commons {

void TapPiece::Collect() {
    if (_collected) return;
    _collected = true;
    GetGameObject().SetActive(false);
    if (auto* controller = Utils::ObjectsHelper::GetGameController<GameController>()) controller->Next();
}

}  // namespace Quillfin::Games::Commons
