#pragma once
// `--check-assets` for the card scenes: what the card games need of their data before any card is laid.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// The registered type names of the card variants.
bool IsCardVariant(const std::string& type);

/// Checks one scene or template document: every component with a `CardTemplate` points at an object of the
/// file that carries exactly one card variant; every `_turnCardWaiting` is below its right card's time to
/// Next() (or the round's other cards would be removed after the next round is laid).
void CheckCardScene(const std::string& file, const nlohmann::json& document, Engine::AssetProblems& problems);

/// Adds CheckCardScene to the scene and template checks. Call once at start-up.
void AddCardsAssetCheck();

}  // namespace Quillfin::Games::TheRightPicture::Cards
