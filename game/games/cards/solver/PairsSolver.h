#pragma once
// The robot child's way through the couples, memory, follow-the-card and sea-shell games, by looking and
// touching only.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// "FindCouples6/12", "Memory6/12": the two cards of a couple carry the same tag; touch one, then its twin.
class CouplesSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// "FollowTheCard": note which card shows the bubble's picture while the faces are open, follow that card
/// through the shuffle, touch it when the cards have come down.
class FollowTheCardSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// "PickUpTheSeaShells": touch the shell on the sand whose picture the bubble shows.
class SeaShellsSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds these games' solvers (from the card games' solver registration).
void RegisterPairsSolvers(SolverRegistry& registry);

}  // namespace Mossaria
