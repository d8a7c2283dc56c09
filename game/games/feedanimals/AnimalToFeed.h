#pragma once
// The animal the child steers in the feeding games: it heads for the latest touch and eats the worms it
// meets.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillfin::Games::Commons::Help {
class StaticHelp;
}

namespace Quillfin::Games::FeedAnimals {

class FeedAnimalsController;

/// Still, or heading for LookAtPosition until near it; a new touch while heading only changes the target.
/// A worm (tagged "Enemy") that touches its collider is eaten once: sparkle, sound, gone, the game told.
class AnimalToFeed : public Engine::Component {
public:
    /// How close counts as having reached the touch (world units).
    static constexpr float TouchDistance = 0.2f;

    /// Heads for a world position (the animal keeps its own depth); stops the hint's idle timer.
    void FollowTouch(Engine::Vec3 touchPosition);
    /// Stops, and re-arms the hint unless the game has ended.
    void EndFollowTouch();

    /// The animator flag of the animal's movement ("Walking", "Swimming").
    virtual std::string Animation() const = 0;
    bool FollowingTouch() const { return _followTouch; }
    Engine::Vec3 Target() const { return LookAtPosition; }
    /// The sprite mirrored to face the animal's way, or null.
    Engine::SpriteRenderer* Sprite() const { return SpriteRenderer.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual bool IsNearTarget() const = 0;
    /// One frame's movement towards LookAtPosition.
    virtual void MoveToTouchPosition() = 0;

    Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
    Engine::Vec3 LookAtPosition{};

private:
    void Eat(Engine::GameObject& worm);

    Engine::Ref<FeedAnimalsController> _gameController;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::Animator> _animator;
    bool _followTouch = false;
    Engine::Ref<Commons::Help::StaticHelp> _help;
};

}  // namespace Quillfin::Games::FeedAnimals
