#pragma once
// `--check-assets` for the games' spoken introductions: the words the parents' area shows are the ones the
// game speaks, in every language.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Quillfin::Data {

/// Whether a scene file of that name exists (a game without one opens the placeholder and says nothing).
using SceneExists = std::function<bool(const std::string& scene)>;

/// Checks one string table (strings/<code>.json): it holds the introduction of every catalogue game whose
/// scene exists, under GameCatalogue::IntroductionEntry, not empty.
void CheckIntroductionWords(const std::string& file, const nlohmann::json& document,
                            const SceneExists& exists, Engine::AssetProblems& problems);
/// Checks one scene file (scenes/<name>.json): a game's scene speaks its introduction, a GameIntroduction
/// whose AudioSource plays "voices/" + its entry. Other scenes pass.
void CheckIntroductionClip(const std::string& file, const nlohmann::json& document,
                           Engine::AssetProblems& problems);

/// Adds both to the check of the string tables and scenes under assets/. Call once at start-up.
void AddIntroductionsCheck();

}  // namespace Quillfin::Data
