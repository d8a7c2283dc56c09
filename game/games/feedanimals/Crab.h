#pragma once
// The crab: walks straight left or right on the sand towards the touch's x.
#include "game/games/feedanimals/AnimalToFeed.h"

namespace Quillfin::Games::FeedAnimals {

class Crab : public AnimalToFeed {
public:
    /// Walking speed, in units per second.
    static constexpr float Speed = 5.0f;

    std::string Animation() const override { return "Walking"; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    /// Only the horizontal distance counts: the crab cannot leave the sand.
    bool IsNearTarget() const override;
    void MoveToTouchPosition() override;
};

}  // namespace Quillfin::Games::FeedAnimals
