#pragma once
// An outline at the top of a shape game: the place where the shape of its tag belongs.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/games/shapes/HitArea.h"

namespace Quillfin::Games::Shapes::Shapes {

/// On the tagged root that carries the trigger collider; each part it drives may be missing.
class Goal : public Engine::Component {
public:
    /// Tints the outline sprite.
    void ChangeGoalColor(Engine::Color color);
    /// Multiplies the inner object's scale on all three axes by `ratio`; the hit area follows.
    void ChangeShapeScale(float ratio);
    /// Starts the sparkle.
    void PlayParticles();
    /// Each sparkle gets a random mix between white and `color`.
    void ChangeParticlesColor(Engine::Color color);
    /// Fires the animator's "Disappear".
    void Disappear();

    Engine::SpriteRenderer* GoalSprite() const { return _goalSpriteRenderer.Get(); }
    Engine::GameObject* InnerShape() const { return _shape.Get(); }
    Engine::ParticleSystem* Particles() const { return _particles.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _goalSpriteRenderer;
    Engine::Ref<Engine::GameObject> _shape;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::Animator> _animator;
    HitArea _hitArea;
};

}  // namespace Quillfin::Games::Shapes::Shapes
