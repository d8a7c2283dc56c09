/*
 * Finds the player once in Awake, then rewrites only x in Update. Switching Follow back on makes
 * the object jump straight to the player's column.
 */
#include "game/games/commons/FollowPlayerX.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Commons {

void FollowPlayerX::Awake() {
    _player = GetWorld().FindWithTag(Utils::Tags::Player);
}

void FollowPlayerX::Update() {
    Engine::GameObject* player = _player.Get();
    if (!Follow || !player) return;
    Engine::Vec3 position = GetTransform().Position();
    // A player at x 3 with an offset of -2 puts this object at x 1.
    position.x = player->GetTransform().Position().x + _xOffset;
    GetTransform().SetPosition(position);
}

}  // namespace Quillfin::Games::Commons
