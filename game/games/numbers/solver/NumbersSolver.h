#pragma once
// The robot child's way through the counting games, by looking and touching only: count the things the
// question shows and touch the card of that number; touch the card whose picture the bubble shows.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// "CountTo9": counts the pictures in the question and touches the digit card of that number.
class CountTo9Solver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// "CountWithCards" and the three "AlphabetWithCards" games: match the bubble's picture with a card's.
class CountWithCardsSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the counting games' solvers.
void RegisterNumbersSolvers(SolverRegistry& registry);

}  // namespace Mossaria
