#pragma once
// Followers that stick to the scene's object tagged "Player".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons {

/// Copies the player's position every frame (found at start-up; does nothing without one).
class FollowPlayer : public Engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _player;
};

/// Keeps x at the player's x + `_xOffset` while Follow (the player is found at creation); y and depth stay.
class FollowPlayerX : public Engine::Component {
public:
    /// Following.
    bool Follow = true;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_xOffset", _xOffset);
        v.Field("Follow", Follow);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    float _xOffset = 0;
    Engine::Ref<Engine::GameObject> _player;
};

}  // namespace Quillfin::Games::Commons
