#include "game/games/shapes/Goal.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::Shapes::Shapes {

void Goal::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_goalSpriteRenderer", _goalSpriteRenderer);
    v.Field("_shape", _shape);
    v.Field("_particles", _particles);
}

void Goal::Awake() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
}

void Goal::ChangeGoalColor(Engine::Color color) {
    if (Engine::SpriteRenderer* sprite = _goalSpriteRenderer.Get()) sprite->SetColor(color);
}

void Goal::ChangeShapeScale(float ratio) {
    Engine::GameObject* shape = _shape.Get();
    if (!shape) return;
    Engine::Transform& t = shape->GetTransform();
    t.SetLocalScale(t.LocalScale() * ratio);
    // The collider is on this unscaled root: without this a small piece is as large as a large one to the
    // finger and to the goals.
    _hitArea.Scale(GetGameObject(), ratio);
}

void Goal::PlayParticles() {
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
}

void Goal::ChangeParticlesColor(Engine::Color color) {
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->SetStartColors({1, 1, 1, 1}, color);
}

void Goal::Disappear() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(std::string(Utils::Animations::Disappear));
}

}  // namespace Quillfin::Games::Shapes::Shapes
