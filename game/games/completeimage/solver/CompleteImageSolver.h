#pragma once
// The robot child of complete the picture, fill the holes and place the numbers.

namespace Mossaria {

class SolverRegistry;

void RegisterCompleteImageSolvers(SolverRegistry& registry);

}  // namespace Mossaria
