#include "game/games/shapes/solver/ShapesSolver.h"

#include <memory>

#include "app/autoplay/SolverRegistry.h"
#include "app/autoplay/common/DragToTaggedGoalSolver.h"

namespace Mossaria {

void RegisterShapesSolvers(SolverRegistry& registry) {
    // One shape at a time, onto the outline of its tag; the next comes in the same frame as a right drop.
    DragToTaggedGoalSolver::Settings settings;
    settings.goalComponent = "Goal";
    for (const char* game : {"TheRightColor", "TheRightShape", "TheRightSize"})
        registry.Add(game, [settings] { return std::make_unique<DragToTaggedGoalSolver>(settings); });
}

}  // namespace Mossaria
