#pragma once
// "FeedTheCrab": worms fall from the top to just below the crab walking on the sand.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/feedanimals/FeedAnimalsController.h"

namespace Quillfin::Games::FeedAnimals {

class FeedTheCrabController : public FeedAnimalsController {
public:
    /// Where a worm starts falling (world units); x is drawn in [-XMaxPosition, XMaxPosition].
    static constexpr float YPosition = 7.0f;
    static constexpr float ZPosition = 0.0f;
    static constexpr float XMaxPosition = 6.0f;
    /// How far below the crab's height a worm comes to rest.
    static constexpr float WormOffset = -0.5f;
    /// A worm is not dropped this close to the crab's x (world units).
    static constexpr float MinDistanceToCrab = 2.0f;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void InstantiateEnemy() override;

private:
    Engine::Ref<Engine::GameObject> _crab;
};

}  // namespace Quillfin::Games::FeedAnimals
