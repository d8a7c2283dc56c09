#pragma once
// The touch player of the feeding games: the animal heads for the finger.
#include "game/games/commons/Player.h"
#include "game/games/feedanimals/AnimalToFeed.h"

namespace Quillfin::Games::FeedAnimals {

/// Each new touch and each move of the latest touch send the animal there; a new touch also plays
/// "BubbleTouch". Of several fingers on the glass the one put down last leads; when it lifts, the next
/// finger that moves takes over. Lifting a finger leaves the animal going to the last point.
class FeedAnimalsPlayer : public Commons::Gameplay::Player<AnimalToFeed> {
public:
    /// The finger that leads, or -1 when none is down.
    int LeadingFinger() const { return _leadingFinger; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void OnInteraction(const Engine::PointerEventData& context, int touchId) override;

private:
    int _leadingFinger = -1;
};

}  // namespace Quillfin::Games::FeedAnimals
