#pragma once
// The robot child's way through the bubble game: tap whole bubbles that no friend covers.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// Plays "ExplodeBubbles".
class BubblesSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the solver for the bubble game.
void RegisterBubblesSolvers(SolverRegistry& registry);

}  // namespace Mossaria
