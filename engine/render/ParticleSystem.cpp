/*
 * Simulates short-lived particles on the CPU and turns the visible ones into Dot draw commands.
 * Update advances Simulate by one frame duration, which ages and moves what is alive, drops the
 * expired, then has Emit add new ones while playing. Collect only reads the resulting list,
 * converting world positions to pixels through the context. Positions are stored in world space,
 * so moving the object affects later emissions and not particles in flight.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void ParticleSystem::Start() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(World::kFrameDuration));
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    Emit(_burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = GetTransform().Position().XY();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
        const float angle = Random::Range(0.0f, kTwoPi);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        Particle p;
        // A circle emits from a random point inside it, outwards; a point emits in every direction.
        p.position = origin;
        // The square root spreads points evenly over the disc's area: a roll of 0.25 lands at half
        // the radius, inside which lies a quarter of the area.
        if (_shape == Shape::Circle && _radius > 0)
            p.position = origin + dir * (_radius * std::sqrt(Random::Range(0.0f, 1.0f)));
        p.velocity = dir * _speed;
        p.color = _randomBetweenColors ? Color::Lerp(_startColor, _startColor2, Random::Range(0.0f, 1.0f))
                                       : _startColor;
        p.age = 0;
        // Kept above zero because Collect divides age by lifetime.
        p.lifetime = std::max(_lifetime, 1e-3f);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : _particles) {
        p.age += seconds;
        // Exact for constant gravity, so a long step lands where many short ones would.
        p.position = p.position + p.velocity * seconds - Vec2{0, 0.5f * _gravity * seconds * seconds};
        p.velocity.y -= _gravity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    _time += seconds;
    // The step that reaches the duration emits nothing from the rate; a looping system ignores the
    // duration.
    if (!_looping && _time >= _duration) {
        _playing = false;
        return;
    }
    // Carries the fraction over: at rate 10 a 0.25 s step owes 2.5, emits 2 and keeps 0.5, so the
    // next step emits 3. Whole particles are deducted even when Emit stops at the cap, so no
    // backlog builds up.
    _emitDebt += _rate * seconds;
    const int n = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Collect(const RenderContext& context, std::vector<DrawCommand>& out) {
    const float ppu = context.pixelsPerUnit;
    for (const Particle& p : _particles) {
        const float sizePx = _size * ppu;
        const Vec2 c = context.ToPixels(p.position);
        if (c.x + sizePx < 0 || c.y + sizePx < 0 || c.x - sizePx > context.pixelSize.x ||
            c.y - sizePx > context.pixelSize.y)
            continue;
        Color color = p.color;
        if (_fadeOut) color.a *= 1 - p.age / p.lifetime;
        if (color.a <= 0) continue;
        DrawCommand& d = out.emplace_back();
        d.kind = DrawCommand::Kind::Dot;
        d.rect = Rect::FromCenter(c, {sizePx, sizePx});
        d.color = color;
    }
}

// Covers settings only; the living particles, the clock and the emission debt are not visited.
void ParticleSystem::VisitFields(FieldVisitor& v) {
    v.Field("_playOnAwake", _playOnAwake);
    v.Field("_looping", _looping);
    v.Field("_duration", _duration);
    v.Field("_rate", _rate);
    v.Field("_burstCount", _burstCount);
    v.Field("_startColor", _startColor);
    v.Field("_startColor2", _startColor2);
    v.Field("_randomBetweenColors", _randomBetweenColors);
    v.Field("_lifetime", _lifetime);
    v.Field("_speed", _speed);
    v.Field("_size", _size);
    v.Field("_gravity", _gravity);
    v.Field("_shape", _shape);
    v.Field("_radius", _radius);
    v.Field("_fadeOut", _fadeOut);
    v.Field("_maxParticles", _maxParticles);
    v.Field("_sortingOrder", _sortingOrder);
}

}  // namespace Engine
