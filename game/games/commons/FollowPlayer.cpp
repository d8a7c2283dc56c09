#include "game/games/commons/FollowPlayer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Commons {

namespace {

Engine::GameObject* FindPlayer(Engine::World& world) {
    return world.FindWithTag(Utils::Tags::Player);
}

}  // namespace

void FollowPlayer::Start() {
    _player = FindPlayer(GetWorld());
}

void FollowPlayer::Update() {
    if (Engine::GameObject* player = _player.Get())
        GetTransform().SetPosition(player->GetTransform().Position());
}

void FollowPlayerX::Awake() {
    _player = FindPlayer(GetWorld());
}

void FollowPlayerX::Update() {
    Engine::GameObject* player = _player.Get();
    if (!Follow || !player) return;
    Engine::Vec3 position = GetTransform().Position();
    position.x = player->GetTransform().Position().x + _xOffset;
    GetTransform().SetPosition(position);
}

}  // namespace Quillfin::Games::Commons
