#include "game/games/puzzles/solver/PuzzlesSolver.h"

#include <memory>

#include "app/autoplay/SolverRegistry.h"
#include "app/autoplay/common/DragToTaggedGoalSolver.h"

namespace Mossaria {

void RegisterPuzzlesSolvers(SolverRegistry& registry) {
    // Each piece or part shown onto the other active object with its tag (its slot or its outline). The first
    // step of a figure comes 0.75 s after start-up; a new piece or step comes in the frame of the drop.
    DragToTaggedGoalSolver::Settings settings;
    for (const char* game : {"PuzzleSun", "PuzzleTurtles", "PuzzleSea", "PuzzleAtlantid", "PuzzleBoat",
                             "PuzzlePuffaldo", "PuzzleWreck", "PuzzleSeahorses", "MakeSelka", "MakeLunea",
                             "MakeQuivelle", "MakeVantuko", "MakeATurtle", "MakeABoat", "MakeASnowman"})
        registry.Add(game, [settings] { return std::make_unique<DragToTaggedGoalSolver>(settings); });
}

}  // namespace Mossaria
