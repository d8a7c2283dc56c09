#pragma once
// The colouring games' component types.
#include "engine/scene/ComponentRegistry.h"

namespace Quillfin::Games::Coloring {

/// Registers the colouring pages' and the colour-the-same-way games' components, and their asset check.
void RegisterColoringGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Coloring
