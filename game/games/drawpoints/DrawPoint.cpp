/*
 * Runs one dot: its line, its blinking and its removal. Awake caches the sibling components and
 * the line's resting point, which Reset and SetEndPosition then rely on. Removal is shared between
 * a routine and Update: the routine sets a countdown, Update runs it down while fading the line,
 * and the routine then plays the dot's own animation and destroys the object.
 */
#include "game/games/drawpoints/DrawPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::DrawPoints {

using Utils::Animations;

void DrawPoint::VisitFields(Engine::FieldVisitor& v) {
    v.Field("NextPoint", NextPoint);
    v.State("_initialLineRendererPosition", _initialLineRendererPosition);
    v.State("_color", _color);
    v.State("_disappearTime", _disappearTime);
    v.State("_blinking", _blinking);
}

void DrawPoint::Awake() {
    Engine::GameObject& o = GetGameObject();
    _collider = o.GetComponent<Engine::Collider2D>();
    _lineRenderer = o.GetComponent<Engine::LineRenderer>();
    _animator = o.GetComponent<Engine::Animator>();
    _spriteRenderer = o.GetComponent<Engine::SpriteRenderer>();
    _color = _spriteRenderer ? _spriteRenderer->GetColor() : Engine::Color{1, 1, 1, 1};
    const Engine::Vec3 p = GetTransform().Position();
    // Has to be set before Reset below, which puts both ends of the line here. The depth is the
    // line's own, so the shift made by Blink does not reach it.
    _initialLineRendererPosition = {p.x, p.y, ZLineRendererPosition};
    Reset();
}

void DrawPoint::Reset() {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    line->SetUseWorldSpace(true);
    line->SetPositions({_initialLineRendererPosition, _initialLineRendererPosition});
    DisplayLineRenderer(false);
}

void DrawPoint::SetEndPosition(Engine::Vec3 touchPosition) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    // SetPosition(1, ...) needs a second point to exist.
    if (line->PositionCount() < 2)
        line->SetPositions({_initialLineRendererPosition, _initialLineRendererPosition});
    line->SetPosition(1, {touchPosition.x, touchPosition.y, ZLineRendererPosition});
    DisplayLineRenderer(true);
}

// Hides the line by making it transparent; its points are kept.
void DrawPoint::DisplayLineRenderer(bool display) {
    if (Engine::LineRenderer* line = _lineRenderer.Get())
        line->SetColor(display ? _color : Engine::Color{0, 0, 0, 0});
}

void DrawPoint::Blink(bool blink) {
    if (blink == _blinking) return;
    _blinking = blink;
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    // The shift is relative, so starts and stops must alternate: a dot at depth 0 goes to -0.5 and
    // back to 0. The early return above guarantees that.
    p.z += blink ? -BlinkingPositionGap : BlinkingPositionGap;
    t.SetPosition(p);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(std::string(Animations::Blink), blink);
}

void DrawPoint::Update() {
    if (_disappearTime <= 0) return;
    _disappearTime -= static_cast<float>(GetWorld().DeltaTime());
    if (_disappearTime < 0) _disappearTime = 0;
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        Engine::Color c = line->GetColor();
        // Alpha is the share of the time left, so half the time gives 0.5. The clamp above makes
        // the last value exactly 0, after which Update returns early.
        c.a = _disappearTime / Animations::AppearAnimationTime;
        line->SetColor(c);
    }
}

void DrawPoint::Disappear() {
    // Twice (two drawings walking a shared dot) would destroy it twice.
    if (_disappearing) return;
    _disappearing = true;
    StartRoutine(DisappearRoutine());
}

Engine::Routine DrawPoint::DisappearRoutine() {
    _disappearTime = Animations::AppearAnimationTime;
    // Update does the counting, so this wait ends through it.
    co_await Engine::WaitUntil([this] { return _disappearTime <= 0; });
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(std::string(Animations::Disappear));
    co_await Engine::Wait(Animations::AppearAnimationDuration);
    GetWorld().Destroy(GetGameObject());
}

}  // namespace Quillfin::Games::DrawPoints
