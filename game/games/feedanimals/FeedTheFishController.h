#pragma once
// "FeedTheFish": each worm waits at a random place in the water.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/feedanimals/FeedAnimalsController.h"

namespace Quillfin::Games::FeedAnimals {

class FeedTheFishController : public FeedAnimalsController {
public:
    /// The area the worms are placed in (world units).
    static constexpr float XMaxPosition = 6.0f;
    static constexpr float YMinPosition = -2.5f;
    static constexpr float YMaxPosition = 3.0f;
    static constexpr float ZPosition = 0.0f;
    /// A worm is not placed this close to the fish (it would be eaten without the child doing anything).
    static constexpr float MinDistanceToFish = 2.0f;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void InstantiateEnemy() override;

private:
    Engine::Ref<Engine::GameObject> _fish;
};

}  // namespace Quillfin::Games::FeedAnimals
