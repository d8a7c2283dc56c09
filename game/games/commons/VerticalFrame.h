#pragma once
// The frame that drops in from above at the start of a game and falls out below at its end.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons::Frames {

/// Enters from y = `_startPosition` down to `_pausePosition` at `_startSpeed`, rests, and on Disappear
/// (taken once the entry is over) falls at `_endSpeed`, plays GettingBigger once on passing
/// `_soundEffectPosition`, and is destroyed 4 s after passing `_endPosition`. Speeds in units per second.
class VerticalFrame : public Engine::Component {
public:
    /// Delay before the frame object is destroyed, in seconds.
    static constexpr float WaitBeforeDestroy = 4.0f;

    /// Starts the exit (after the entry) and plays the particles.
    void Disappear();

    /// Entering, leaving (tests).
    bool IsEntering() const { return _moveToPause; }
    bool IsLeaving() const { return _moveToEnd; }

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_particles", _particles);
        v.Field("_startSpeed", _startSpeed);
        v.Field("_startPosition", _startPosition);
        v.Field("_pausePosition", _pausePosition);
        v.Field("_soundEffectPosition", _soundEffectPosition);
        v.Field("_endSpeed", _endSpeed);
        v.Field("_endPosition", _endPosition);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void MoveDown(float speed);

    Engine::Ref<Engine::ParticleSystem> _particles;
    float _startSpeed = 15;
    float _startPosition = 15;
    float _pausePosition = 0;
    float _soundEffectPosition = -2.5f;
    float _endSpeed = 10;
    float _endPosition = -15;
    bool _moveToPause = true;
    bool _moveToEnd = false;
    bool _triggeredSoundEffect = false;
};

}  // namespace Quillfin::Games::Commons::Frames
