#pragma once
// The robot child's way through the shape games: drag each shape onto the outline that carries its tag.

namespace Mossaria {

class SolverRegistry;

/// Adds the solver of "TheRightColor", "TheRightShape" and "TheRightSize" (they look at tags and positions
/// only).
void RegisterShapesSolvers(SolverRegistry& registry);

}  // namespace Mossaria
