#pragma once
// The robot child's way through the sea-cleaning games.

namespace Mossaria {

class SolverRegistry;

/// "CleanTheOil": waits for the targets, wipes the sea row by row in one long stroke, then reaches what is
/// left. "ThrowOutTheTrash": after the opening, drags each piece onto the bin, holds, lifts.
void RegisterGreenSolvers(SolverRegistry& registry);

}  // namespace Mossaria
