#pragma once
// One dot of a connect-the-dots drawing: touchable by its collider, with a line from it to the finger or to
// the next dot of its chain.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillfin::Games::DrawPoints {

/// Idle, blinking (the dot to start from or to reach) or linked (its line fixed on the next dot).
class DrawPoint : public Engine::Component {
public:
    /// Depth of the line's points.
    static constexpr float ZLineRendererPosition = -0.25f;
    /// Depth offset while blinking: a blinking dot is drawn in front of the others.
    static constexpr float BlinkingPositionGap = 0.5f;

    /// The next dot of the chain; none on the last dot.
    Engine::Ref<DrawPoint> NextPoint;

    Engine::Collider2D* Collider() const { return _collider.Get(); }
    Engine::LineRenderer* Line() const { return _lineRenderer.Get(); }
    bool Blinking() const { return _blinking; }
    float DisappearTime() const { return _disappearTime; }

    /// Stretches the line to `touchPosition` and shows it.
    void SetEndPosition(Engine::Vec3 touchPosition);
    /// Both ends of the line back on the dot, hidden.
    void Reset();
    /// Starts or stops blinking; asking for the state the dot is already in changes nothing, so the dot's
    /// depth never drifts.
    void Blink(bool blink);
    /// Fades the line, then the dot, and destroys it.
    void Disappear();

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine DisappearRoutine();
    void DisplayLineRenderer(bool display);

    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Vec3 _initialLineRendererPosition{};
    Engine::Color _color{1, 1, 1, 1};
    float _disappearTime = 0;
    bool _blinking = false;
    bool _disappearing = false;
};

}  // namespace Quillfin::Games::DrawPoints
