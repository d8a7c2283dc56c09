/*
 * Keeps the bubble game going around a fixed pool. Start makes the copies, a routine releases a
 * free one at each interval, and each burst comes back through Next, which lowers the score until
 * the game ends.
 */
#include "game/games/bubbles/ExplodeBubblesController.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/bubbles/BubbleElement.h"

namespace Quillfin::Games::ExplodeBubbles {

void ExplodeBubblesController::VisitFields(Engine::FieldVisitor& v) {
    GameControllerWithScore::VisitFields(v);
    v.Field("_bubbleTemplate", _bubbleTemplate);
    v.State("SpawnInterval", SpawnInterval);
    v.State("PoolSize", PoolSize);
    v.State("_bubblesPool", _bubblesPool);
    v.State("_gameEnded", _gameEnded);
}

void ExplodeBubblesController::Start() {
    GameControllerWithScore::Start();
    if (const Engine::GameObject* original = _bubbleTemplate.Get()) {
        for (int i = 0; i < PoolSize; ++i) {
            Engine::GameObject& copy = Engine::Instantiate(*original, {0, -BubbleElement::YLimit, 0},
                                                           original->GetTransform().Rotation());
            // SpawnBubble takes inactive copies as free.
            copy.SetActive(false);
            _bubblesPool.emplace_back(&copy);
        }
    }
    StartRoutine(SpawnRoutine());
}

Engine::Routine ExplodeBubblesController::SpawnRoutine() {
    for (;;) {
        // Comes before the wait, so the first bubble rises at once.
        SpawnBubble();
        co_await Engine::Wait(SpawnInterval);
    }
}

void ExplodeBubblesController::SpawnBubble() {
    for (const Engine::Ref<Engine::GameObject>& ref : _bubblesPool) {
        Engine::GameObject* bubble = ref.Get();
        // With no bubble free the loop simply runs out, and the next try comes one interval later.
        if (!bubble || bubble->ActiveSelf()) continue;
        bubble->GetTransform().SetPosition(BubbleElement::GetRandomPosition());
        bubble->SetActive(true);
        return;
    }
}

void ExplodeBubblesController::Next() {
    if (_gameEnded) return;
    // From 2, a burst leaves 1 and returns; from 1, it leaves 0 and goes on to end the game.
    if (Score() > 0) {
        DecrementScore();
        if (Score() > 0) return;
    }
    // Set first: the congratulations must not be opened twice by a burst during EndGame.
    _gameEnded = true;
    EndGame();
}

}  // namespace Quillfin::Games::ExplodeBubbles
