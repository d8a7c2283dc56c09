#pragma once
// `--check-assets` for the colour-the-same-way scenes: each blank area needs one model and some colours.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Quillfin::Games::Coloring {

/// Every PartToColor carries a tag that exactly one other object of the file carries (its model), and a
/// non-empty `_possibleColors`.
void CheckColoringScene(const std::string& file, const nlohmann::json& document,
                        Engine::AssetProblems& problems);

/// Adds CheckColoringScene to the scene checks (once, however often it is called).
void AddColoringAssetCheck();

}  // namespace Quillfin::Games::Coloring
