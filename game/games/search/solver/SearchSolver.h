#pragma once
// The robot child's way through the search games: the glass over each hiding place, a touch on each egg.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// Plays "HideNSeekAtlantid" and "HideNSeekSun" (drags the magnifying glass onto the centre of each hiding
/// place's collider in turn) and "EasterEggsHunt" (taps each egg it sees, once).
class SearchSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the solver for the three search games.
void RegisterSearchSolvers(SolverRegistry& registry);

}  // namespace Mossaria
