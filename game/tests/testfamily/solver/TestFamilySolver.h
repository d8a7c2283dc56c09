#pragma once
// The robot child's way through the test family's game: touch the pearl.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

class TestFamilySolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the solver of "TestFamilyGame".
void RegisterTestFamilySolvers(SolverRegistry& registry);

}  // namespace Mossaria
