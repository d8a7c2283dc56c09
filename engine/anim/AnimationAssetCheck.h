#pragma once
// The animation files' part of `mossaria --check-assets`: every controller and clip under
// assets/animations read as the animators read them, and hook types looked up in the registry.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Engine {

class ComponentRegistry;

/// Problems of one file; `file` is relative to assets/ ("animations/appear.json",
/// "animations/clips/pop-in.json"). Hook names are checked when `registry` is given.
void CheckAnimationFile(const std::string& file, const nlohmann::json& document,
                        const ComponentRegistry* registry, AssetProblems& problems);

/// Plugs the check into AssetCheck and tells it which controller names exist. Call once at start-up.
void AddAnimationAssetChecks();

}  // namespace Engine
