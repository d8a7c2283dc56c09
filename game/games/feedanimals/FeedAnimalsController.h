#pragma once
// The shared game of the feeding games: one worm at a time, the animal eats it, the counter goes down and
// the game ends on the last worm.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameControllerWithScore.h"

namespace Quillfin::Games::Commons::Help {
class StaticHelp;
}

namespace Quillfin::Games::FeedAnimals {

/// Counts the worms eaten down from `_goal`; the worm that brings the counter to 0 ends the game at once,
/// and nothing after it counts.
class FeedAnimalsController : public Commons::GameControllerWithScore {
public:
    /// Set when the game ends; never cleared.
    bool GameEnded() const { return _gameEnded; }
    /// The worm on screen, or null (before the first, after the last, or once eaten).
    Engine::GameObject* Worm() const { return _worm.Get(); }

    /// A worm was eaten: one fewer to go; the next worm, or the end of the game. Nothing after the end.
    void Next() override;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void EndGame() override;
    /// Puts a worm into the scene.
    virtual void InstantiateEnemy() = 0;

    /// Copies the worm template at `position` (the template's rotation), live, and remembers it.
    Engine::GameObject* PlaceWorm(Engine::Vec3 position);
    /// Aims the hint at the new worm and arms its idle timer.
    void AimHelp(Engine::Vec3 position);

    Engine::Ref<Engine::GameObject> EnemiesTemplates;
    Engine::Ref<Commons::Help::StaticHelp> WormHelp;

private:
    bool _gameEnded = false;
    Engine::Ref<Engine::GameObject> _worm;
};

}  // namespace Quillfin::Games::FeedAnimals
