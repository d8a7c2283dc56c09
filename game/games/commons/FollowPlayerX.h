#pragma once
// A follower that keeps level with the scene's object tagged "Player" across the screen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons {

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
