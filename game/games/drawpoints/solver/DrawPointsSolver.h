#pragma once
// The robot child's way through the connect-the-dots games: from the blinking dot, one stroke through its
// chain, then the next chain, drawing or part; on the pumpkin, two photos of the finished picture.

namespace Mossaria {

class SolverRegistry;

/// Adds the solver of every connect-the-dots game.
void RegisterDrawPointsSolvers(SolverRegistry& registry);

}  // namespace Mossaria
