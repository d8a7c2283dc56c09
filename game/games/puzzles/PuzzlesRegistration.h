#pragma once
// The component types of the puzzles and the make-a-friend games, and their scene check.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::Puzzles {

void RegisterPuzzlesGames(Engine::ComponentRegistry& registry);

/// What the loader cannot see in a scene file of these games: a step of a figure without its shadow or its
/// parts (the game would stop there and count a win), a piece template that is empty or whose tag no slot
/// carries, and more waiting spots than pieces.
void CheckPuzzlesSceneFile(const std::string& file, const nlohmann::json& document,
                           Engine::AssetProblems& problems);

}  // namespace Quillfin::Games::Puzzles
