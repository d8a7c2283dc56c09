#pragma once
// The robot child of the puzzles and the make-a-friend games.

namespace Mossaria {

class SolverRegistry;

void RegisterPuzzlesSolvers(SolverRegistry& registry);

}  // namespace Mossaria
