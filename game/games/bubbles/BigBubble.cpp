/*
 * Makes a fixed set of little bubbles at the start and lets some of them out whenever the base
 * class handles a burst. The same copies are used again and again: an inactive one is free, an
 * active one is still in play. Without a template the pool stays empty and a burst lets out
 * nothing.
 */
#include "game/games/bubbles/BigBubble.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"

namespace Quillfin::Games::ExplodeBubbles {

void BigBubble::VisitFields(Engine::FieldVisitor& v) {
    Bubble::VisitFields(v);
    v.Field("_littleBubbleTemplate", _littleBubbleTemplate);
    v.State("NbMaxBubblesToInstantiate", NbMaxBubblesToInstantiate);
    v.State("_bubblesPool", _bubblesPool);
}

void BigBubble::Start() {
    Bubble::Start();
    const Engine::GameObject* little = _littleBubbleTemplate.Get();
    if (!little) return;
    const Engine::Transform& t = GetTransform();
    for (int i = 0; i < NbMaxBubblesToInstantiate; ++i) {
        Engine::GameObject& copy = Engine::Instantiate(*little, t.Position(), t.Rotation());
        // Inactive means free to SpawnNewBubbles, so each copy has to start that way.
        copy.SetActive(false);
        _bubblesPool.emplace_back(&copy);
    }
}

void BigBubble::SpawnNewBubbles() {
    // Every count from none to a full pool equally likely: with three, 0, 1, 2 or 3 a quarter each. A
    // little bubble still up from an earlier burst is not taken back.
    std::vector<Engine::GameObject*> free;
    for (const Engine::Ref<Engine::GameObject>& ref : _bubblesPool)
        if (Engine::GameObject* b = ref.Get(); b && !b->ActiveSelf()) free.push_back(b);
    // The upper bound is exclusive, hence the + 1: a pool of three draws from 0 to 3.
    const int count = Engine::Random::Range(0, static_cast<int>(_bubblesPool.size()) + 1);
    const Engine::Transform& t = GetTransform();
    // Drawing 3 with one free lets out just that one.
    for (int i = 0; i < count && i < static_cast<int>(free.size()); ++i) {
        Engine::GameObject* little = free[static_cast<size_t>(i)];
        little->GetTransform().SetPosition(t.Position());
        // The rotation is the direction of flight.
        little->GetTransform().SetRotation(static_cast<float>(Engine::Random::Range(0, 360)));
        little->SetActive(true);
    }
}

}  // namespace Quillfin::Games::ExplodeBubbles
