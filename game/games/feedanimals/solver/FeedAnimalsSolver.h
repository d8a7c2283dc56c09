#pragma once
// The robot child's way through the feeding games: touch where the worm is and let the animal go to it.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// Plays "FeedTheCrab" (a touch at the worm's x) and "FeedTheFish" (a touch on the worm, again if it is
/// still there 2 s later).
class FeedAnimalsSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the solver for the two feeding games.
void RegisterFeedAnimalsSolvers(SolverRegistry& registry);

}  // namespace Mossaria
