/*
 * Looks the player up once in Start, then copies its whole position, depth included, in each
 * Update. A player created later is not picked up.
 */
#include "game/games/commons/FollowPlayer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Commons {

void FollowPlayer::Start() {
    _player = GetWorld().FindWithTag(Utils::Tags::Player);
}

void FollowPlayer::Update() {
    if (Engine::GameObject* player = _player.Get())
        GetTransform().SetPosition(player->GetTransform().Position());
}

}  // namespace Quillfin::Games::Commons
