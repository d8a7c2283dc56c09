#pragma once
// The robot child's way through the decorating game: each decoration onto the tree's middle line.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// Plays "DecorateTheTree": picks each decoration up and lets it go with its hooks on the tree's middle
/// line, one height for each, from the top down; a decoration that comes back goes again, lower.
class DecorateSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the solver for the decorating game.
void RegisterDecorateSolvers(SolverRegistry& registry);

}  // namespace Mossaria
