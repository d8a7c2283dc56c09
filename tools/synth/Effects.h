#pragma once
// The game's sound effects and piano notes, each a short mono sound.
#include <string>
#include <vector>

#include "Signal.h"

namespace Synth {

/// One effect by clip name ("effects/click", "piano/do").
struct Effect {
    std::string clip;
    Mix mix;
};

/// Every effect and the five piano notes C4 to G4.
std::vector<Effect> GameEffects();

}  // namespace Synth
