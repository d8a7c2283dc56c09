#pragma once
// The frame that closes a game by shrinking away in a burst of particles.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons::Frames {

/// On Disappear: particles, the GettingBigger sound, then it loses `_scaleSpeed` of scale per second until
/// x or y scale is down to 0.05, where its sprite hides and the particles stop.
class Frame : public Engine::Component {
public:
    /// Scale at which the shrinking frame vanishes.
    static constexpr float _endScale = 0.05f;

    /// Starts the closing animation.
    void Disappear();

    /// Shrinking (tests).
    bool IsShrinking() const { return _playCinematic; }

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_particles", _particles);
        v.Field("_scaleSpeed", _scaleSpeed);
        v.Field("_playSoundEffect", _playSoundEffect);
    }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particles;
    float _scaleSpeed = 1;
    bool _playSoundEffect = true;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    bool _playCinematic = false;
};

}  // namespace Quillfin::Games::Commons::Frames
