#pragma once
// The fish: turns its nose (its own up axis) towards the touch and swims along it.
#include "game/games/feedanimals/AnimalToFeed.h"

namespace Quillfin::Games::FeedAnimals {

class Fish : public AnimalToFeed {
public:
    /// Share of the remaining turn taken per second (the turn eases in towards the target).
    static constexpr float RotationSpeed = 5.0f;
    /// Swimming speed, in units per second, when the target is straight ahead.
    static constexpr float SwimmingSpeed = 4.0f;

    std::string Animation() const override { return "Swimming"; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    bool IsNearTarget() const override;
    void MoveToTouchPosition() override;
};

}  // namespace Quillfin::Games::FeedAnimals
