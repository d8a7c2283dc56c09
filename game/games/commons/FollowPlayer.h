#pragma once
// A follower that sticks to the scene's object tagged "Player".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillfin::Games::Commons {

/// Copies the player's position every frame (found at start-up; does nothing without one).
class FollowPlayer : public Engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _player;
};

}  // namespace Quillfin::Games::Commons
