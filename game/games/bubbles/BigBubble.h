#pragma once
// A big bubble with little bubbles inside: bursting it lets out none to three of them.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/bubbles/Bubble.h"

namespace Quillfin::Games::ExplodeBubbles {

class BigBubble : public Bubble {
public:
    /// Little bubbles each big bubble owns.
    static constexpr int NbMaxBubblesToInstantiate = 3;

    const std::vector<Engine::Ref<Engine::GameObject>>& LittleBubbles() const { return _bubblesPool; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// Lets out 0 to 3 of its little bubbles (fewer when some are still up), each count equally likely,
    /// each in a random direction.
    void SpawnNewBubbles() override;

private:
    Engine::Ref<Engine::GameObject> _littleBubbleTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> _bubblesPool;
};

}  // namespace Quillfin::Games::ExplodeBubbles
