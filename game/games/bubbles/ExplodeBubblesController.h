#pragma once
// "ExplodeBubbles": pooled bubbles rise one a second; ten bursts win.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameControllerWithScore.h"

namespace Quillfin::Games::ExplodeBubbles {

/// Releases a pooled bubble every SpawnInterval for as long as the scene lives (all ten up: it waits for
/// one to come back); the burst that brings the counter to 0 ends the game at once, later bursts count
/// nothing.
class ExplodeBubblesController : public Commons::GameControllerWithScore {
public:
    /// Seconds between two releases.
    static constexpr float SpawnInterval = 1.0f;
    /// Bubbles in the pool.
    static constexpr int PoolSize = 10;

    /// A bubble burst.
    void Next() override;
    bool GameEnded() const { return _gameEnded; }

    std::vector<Engine::Ref<Engine::GameObject>> _bubblesPool;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine SpawnRoutine();
    void SpawnBubble();

    Engine::Ref<Engine::GameObject> _bubbleTemplate;
    bool _gameEnded = false;
};

}  // namespace Quillfin::Games::ExplodeBubbles
