#pragma once
// The component types of complete the picture, fill the holes and place the numbers, and their scene check.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::CompleteImage {

void RegisterCompleteImageGames(Engine::ComponentRegistry& registry);

/// What the loader cannot see in a scene file of these games and would leave the child waiting for ever:
/// an empty entry in a list of pieces or number templates, and a piece whose tag no other object carries
/// (nowhere to drop it).
void CheckSceneFile(const std::string& file, const nlohmann::json& document, Engine::AssetProblems& problems);

}  // namespace Quillfin::Games::CompleteImage
