#pragma once
// The robot child's way through the shape games: drag each shape onto the outline that carries its tag.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// Plays "TheRightColor", "TheRightShape" and "TheRightSize" by looking at tags and positions only.
class ShapesSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override;
};

/// Adds the shapes solver for its three games.
void RegisterShapesSolvers(SolverRegistry& registry);

}  // namespace Mossaria
