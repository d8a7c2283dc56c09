/*
 * Reuses the base loop with its own restart x and a one-sided limit.
 */
#include "game/games/commons/MoveLeftOrRightWithBounds.h"

#include "engine/core/Transform.h"

namespace Quillfin::Games::Commons::Movement {

void MoveLeftOrRightWithBounds::Start() {
    MoveLeftOrRight::Start();
    // Set after the base Start, which writes -17 or 17 here.
    StartPosition = _startPosition;
}

bool MoveLeftOrRightWithBounds::ReachedMax() {
    const float x = GetTransform().Position().x;
    return _direction == Direction::Right ? x > _limit : x < _limit;
}

}  // namespace Quillfin::Games::Commons::Movement
