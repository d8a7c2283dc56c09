#pragma once
// A piece of the sample game: tapped once, it pops away and reports one step.
#include "engine/core/Component.h"

namespace Quillfin::Games::Commons {

/// On a button of the sample game (its click calls Collect). Finds the game controller by its tag.
class TapPiece : public Engine::Component {
public:
    /// Hides the piece and calls the controller's Next(); nothing after the first time.
    void Collect();

private:
    bool _collected = false;
};

}  // namespace Quillfin::Games::Commons
