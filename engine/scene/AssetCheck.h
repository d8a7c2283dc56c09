#pragma once
// `mossaria --check-assets`: every scene, template, animation and string file, loaded and resolved.
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"
#include "engine/scene/Fields.h"

namespace Engine {

class ComponentRegistry;

/// What one run of the check found.
struct AssetCheckReport {
    AssetProblems problems;  // in file order, each once
    int scenes = 0, templates = 0, animations = 0, strings = 0;
    /// "checked 3 scenes, 2 templates, 1 animation file and 4 string files: no problems"
    std::string Summary() const;
};

/// The check of the data files under AssetPaths::AssetsDir(). Scenes and templates are built (never
/// activated, so no component code runs) into worlds of their own; other folders are checked to be JSON
/// objects, and the modules that own those formats add deeper checks with AddChecker.
class AssetCheck {
public:
    /// Looks at one parsed file (a JSON object) of a folder and adds its problems; `file` is relative to
    /// assets/ ("animations/Fish.json").
    using Checker =
        std::function<void(const std::string& file, const nlohmann::json& document, AssetProblems& problems)>;
    /// Adds a checker for every file of an assets folder ("animations", "strings"); run after the built-in
    /// checks. Call at start-up, once per module.
    static void AddChecker(std::string folder, Checker checker);
    /// Says whether a named asset of a kind exists; the owner of that kind sets it. Sprites are checked
    /// against assets/sprites/NAME.svg (or .png) unless replaced; other kinds are not checked until set.
    static void SetAssetExists(AssetKind kind, std::function<bool(const std::string& name)> exists);
    /// Forgets every added checker and resolver (tests).
    static void Reset();

    /// Runs the whole check with the registry the game uses.
    static AssetCheckReport Run(const ComponentRegistry& registry);
    /// Prints each problem on its own line, then the summary, on standard output. Returns the exit code
    /// of `mossaria --check-assets`: 1 when there is any problem, else 0.
    static int PrintReport(const AssetCheckReport& report);
};

}  // namespace Engine
