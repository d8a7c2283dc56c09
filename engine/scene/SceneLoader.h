#pragma once
// Scene and template files: assets/scenes/NAME.json and assets/templates/NAME.json (see docs/scene-files.md).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/AssetProblem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FileIds.h"

namespace Engine {

class ComponentRegistry;
class GameObject;
class World;

/// Loads data files into one World. The scene system owns one per world; the template files a scene uses
/// are loaded once, kept inactive under a holder object (templates are never live) and go with the scene.
class SceneLoader {
public:
    SceneLoader(World& world, const ComponentRegistry& registry);

    /// When false, nothing loaded is ever activated, so no component hook runs (the asset check).
    void SetActivate(bool activate) { _activate = activate; }
    bool Activates() const { return _activate; }
    /// Asks whether a named asset exists; unset, asset names are not checked.
    void SetAssetExists(std::function<bool(AssetKind, const std::string&)> exists) { _assetExists = exists; }

    /// Adds the objects of assets/scenes/<name>.json to the world. False when there is no such file (or the
    /// name is not a plain asset name); a broken file still counts as loaded, with what could be read.
    bool LoadScene(const std::string& name, AssetProblems& problems);
    /// Adds the objects of a document given as text; `file` names it in problems. False when it is not JSON.
    bool LoadText(std::string_view text, const std::string& file, AssetProblems& problems);
    /// Adds the objects of a parsed document.
    void LoadDocument(const nlohmann::json& document, const std::string& file, AssetProblems& problems);
    /// The root of template file assets/templates/<name>.json, loaded on first use; null with `why` set when
    /// it cannot be had (missing, broken, or including itself). Its own problems go to `problems`.
    GameObject* Template(const std::string& name, AssetProblems& problems, std::string& why);
    /// Ids of a loaded template file (see ObjectById), or null.
    const FileIds* TemplateIds(const std::string& name) const;

    /// An object of the file loaded last by LoadScene or LoadText, by its file id (3 or "shell").
    GameObject* ObjectById(const nlohmann::json& id) const;
    /// The inactive object that holds every template of the current scene.
    GameObject& Holder();

    World& GetWorld() const { return _world; }
    const ComponentRegistry& Registry() const { return _registry; }
    bool AssetExists(AssetKind kind, const std::string& name) const {
        return !_assetExists || _assetExists(kind, name);
    }

    /// A scene or template name that stays inside its folder: letters, digits, '_', '-', and '/' between
    /// non-empty parts (no "..").
    static bool IsSafeName(std::string_view name);
    /// The key of a file id (a whole number or a string) in id maps: its JSON text, 3 or "shell".
    static std::string IdKey(const nlohmann::json& id);
    /// A short form of a value for messages: scalars as written (cut at 60 characters), "a list" or
    /// "an object" for the rest (never a walk through deep nesting).
    static std::string Preview(const nlohmann::json& value);
    /// Reads a whole file; false when it cannot be opened.
    static bool ReadFile(const std::string& path, std::string& out);
    /// Parses JSON with comments; on failure returns discarded JSON and a message in `error`.
    static nlohmann::json Parse(std::string_view text, std::string& error);

private:
    struct TemplateFile {
        Ref<GameObject> root;
        FileIds ids;
    };

    World& _world;
    const ComponentRegistry& _registry;
    bool _activate = true;
    std::function<bool(AssetKind, const std::string&)> _assetExists;
    Ref<GameObject> _holder;
    std::map<std::string, TemplateFile> _templates;
    std::set<std::string> _including;            // template files whose objects are being built
    std::map<std::string, std::string> _failed;  // template files that could not be read, and why
    FileIds _lastIds;
};

}  // namespace Engine
