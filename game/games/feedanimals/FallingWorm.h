#pragma once
// The crab's worm: falls straight down until it reaches the height the controller gave it.
#include "engine/core/Component.h"

namespace Quillfin::Games::FeedAnimals {

class FallingWorm : public Engine::Component {
public:
    /// Falling speed, in units per second.
    static constexpr float Speed = 5.0f;
    /// The height at which the worm stops (world units).
    float YLimit = 0;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Update() override;
};

}  // namespace Quillfin::Games::FeedAnimals
