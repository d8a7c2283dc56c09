#include "game/games/completeimage/solver/CompleteImageSolver.h"

#include <memory>

#include "app/autoplay/SolverRegistry.h"
#include "app/autoplay/common/DragToTaggedGoalSolver.h"

namespace Mossaria {

void RegisterCompleteImageSolvers(SolverRegistry& registry) {
    // One piece at a time onto the gap, hole or box of its tag; the next is shown in the same frame as a
    // right drop, the first a second after start-up.
    DragToTaggedGoalSolver::Settings settings;
    for (const char* game :
         {"CompleteImageSea", "CompleteImageSun", "CompleteImageAtlantid", "CompleteImageBoat",
          "CompleteImageShrimp", "FillTheHolesShrimp", "FillTheHolesAtlantid", "FillTheHolesWreck",
          "FillTheHolesBoat", "PlaceTheNumbers"})
        registry.Add(game, [settings] { return std::make_unique<DragToTaggedGoalSolver>(settings); });
}

}  // namespace Mossaria
