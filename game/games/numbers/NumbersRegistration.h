#pragma once
// The counting games' component types, for scene files.
#include "engine/scene/ComponentRegistry.h"

namespace Quillfin::Games::Numbers {

void RegisterNumbersGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::Numbers
