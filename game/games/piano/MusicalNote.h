#pragma once
// The little note symbol a played shell sends flying to the left.
#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::PlayPiano {

/// Moves its object left every frame and removes it once it is off the left of the screen.
class MusicalNote : public Engine::Component {
public:
    /// World x below which the symbol is removed.
    static constexpr float limit = -15.0f;
    /// World units per second.
    static constexpr float speed = 3.0f;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.State("limit", limit);
        v.State("speed", speed);
    }

protected:
    void Update() override;
};

}  // namespace Quillfin::Games::PlayPiano
