#pragma once
// The robot child's way through the card games, by looking and touching only: the right card is the one whose
// picture matches the bubble's (the faces it saw open, when they close); in a series, the card whose name was
// said at its place.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// "TheRightCard" and "MemorizeTheRightCard": match the picture under the bubble's bone with the cards'.
class RightCardSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// "NumberSeries" and "LetterSeries": remember the names said in position order, touch each name asked for.
class SeriesSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the card games' solvers.
void RegisterCardsSolvers(SolverRegistry& registry);

}  // namespace Mossaria
