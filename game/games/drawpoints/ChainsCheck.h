#pragma once
// The check of the connect-the-dots data in scene files, for `--check-assets`.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Quillfin::Games::DrawPoints {

/// Adds a problem for each chain that loops back on itself, each chain of one dot, each missing step of a
/// drawing, and each part whose SameIndexAs names no earlier part.
void CheckChains(const std::string& file, const nlohmann::json& document, Engine::AssetProblems& problems);

}  // namespace Quillfin::Games::DrawPoints
