#pragma once
// The robot child's way through the colouring games.

namespace Mossaria {

class SolverRegistry;

/// Colour-the-same-way games: picks each swatch and touches each blank area whose model shows its colour.
/// Colouring pages: a colour for each area, zig-zags it to 95 % covered, takes a photo and checks the new
/// picture in the album (1080 x 1080 RGB, each area's colour at its centre); nothing is won.
void RegisterColoringSolvers(SolverRegistry& registry);

}  // namespace Mossaria
