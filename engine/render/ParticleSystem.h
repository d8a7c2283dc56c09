#pragma once
// Soft round particles: bursts and a continuous rate from a point or a circle, with lifetime, speed, size,
// gravity and a start colour (fixed or a random mix of two). Stopping lets the living particles finish.
#include <vector>

#include "engine/render/Renderable.h"

namespace Engine {

class ParticleSystem : public Renderable {
public:
    enum class Shape { Point, Circle };

    /// Starts emitting: the burst at once, then the rate. Restarts the duration when already playing.
    void Play();
    /// Stops emitting; particles alive go on until their lifetime ends.
    void Stop();
    /// Removes every living particle.
    void Clear() { _particles.clear(); }
    /// Emitting (playing and, unless looping, within its duration).
    bool IsPlaying() const { return _playing; }
    /// Emitting or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void SetStartColor(Color c) {
        _startColor = c;
        _randomBetweenColors = false;
    }
    /// Each particle gets a random mix between the two colours.
    void SetStartColors(Color a, Color b) {
        _startColor = a;
        _startColor2 = b;
        _randomBetweenColors = true;
    }
    Color StartColor() const { return _startColor; }
    void SetRate(float perSecond) { _rate = perSecond; }
    void SetBurst(int count) { _burstCount = count; }
    void SetLifetime(float seconds) { _lifetime = seconds; }
    void SetSpeed(float worldUnitsPerSecond) { _speed = worldUnitsPerSecond; }
    /// Particle diameter in world units.
    void SetSize(float worldUnits) { _size = worldUnits; }
    /// Downward acceleration in world units per second squared.
    void SetGravity(float g) { _gravity = g; }
    void SetShape(Shape s, float radius = 0) {
        _shape = s;
        _radius = radius;
    }
    void SetLooping(bool l) { _looping = l; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetPlayOnAwake(bool p) { _playOnAwake = p; }
    void SetMaxParticles(int n) { _maxParticles = n; }

    /// Advances the particles by `seconds` (Update calls it once per frame).
    void Simulate(float seconds);

    void Collect(const RenderContext& context, std::vector<DrawCommand>& out) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age, lifetime;
    };
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;      // since Play
    float _emitDebt = 0;  // fractional particles owed to the rate

    bool _playOnAwake = true;
    bool _looping = true;
    float _duration = 5;
    float _rate = 10;
    int _burstCount = 0;
    Color _startColor = Color::White();
    Color _startColor2 = Color::White();
    bool _randomBetweenColors = false;
    float _lifetime = 1;
    float _speed = 2;
    float _size = 0.2f;
    float _gravity = 0;
    Shape _shape = Shape::Point;
    float _radius = 0;
    bool _fadeOut = true;
    int _maxParticles = 1000;
};

}  // namespace Engine
