#pragma once
// A bubble to burst: a touch pops it with a splash and a sound and counts one.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/games/bubbles/BubbleElement.h"

namespace Quillfin::Games::ExplodeBubbles {

class ExplodeBubblesController;

/// Pooled: each activation makes it whole again with a new speed. Once burst it goes on rising, invisible,
/// until it leaves the play area and goes back to its pool.
class Bubble : public BubbleElement {
public:
    /// How far a burst bubble moves back in depth, behind the ones still whole.
    static constexpr float Back = 0.4f;

    float MaxSpeed() const override { return 5.0f; }
    float MinSpeed() const override { return 2.0f; }
    bool Exploded() const { return _bubbleExploded; }

    /// Bursts the bubble unless it has burst already, or it came out in this very frame (the finger that
    /// burst its big bubble must not burst it too).
    void OnPointerDown(const Engine::PointerEventData& e) override;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void ActionIfOutOfBounds() override;
    virtual void SpawnNewBubbles() {}

private:
    Engine::Ref<Engine::GameObject> _bubbleSprite;
    Engine::Ref<Engine::ParticleSystem> _bubbleParticles;
    Engine::Ref<ExplodeBubblesController> _gameController;
    bool _bubbleExploded = false;
    std::int64_t _activatedFrame = -1;
};

}  // namespace Quillfin::Games::ExplodeBubbles
