#pragma once
// The work of loading one scene or template file: used by SceneLoader only.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/AssetProblem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FileIds.h"

namespace Engine {

class SceneLoader;
class World;

/// Builds the objects of one parsed file in passes: create every object, set parents, read transforms,
/// add components with their fields, resolve the references (they may point forward), then activate.
/// Every problem is recorded with its place and the rest goes on loading.
class SceneBuild final : public ReferenceMapper {
public:
    SceneBuild(SceneLoader& loader, std::string file, AssetProblems& problems);

    /// Builds the document. With `templateHolder` the file is a template: its single root goes under the
    /// holder, and `onRoot` hears of it as soon as it exists (before references resolve).
    void Build(const nlohmann::json& document, GameObject* templateHolder,
               const std::function<void(GameObject*)>& onRoot = {},
               const std::function<void()>& onObjectsBuilt = {});
    /// The template file's root, or null.
    GameObject* Root() const { return _root; }
    /// Objects by file id; the build's own index moves out, so call it once, at the end.
    FileIds TakeIds();

    nlohmann::json SaveObject(const GameObject*) override { return nullptr; }
    void LoadObject(const nlohmann::json& data, std::function<bool(GameObject*)> assign) override;
    void Error(const std::string& what) override;
    void CheckAsset(AssetKind kind, const std::string& name) override;
    const ComponentRegistry* Registry() const override;

    /// Loads the fields present in `fields` into the component, reporting unknown names.
    void LoadFields(Component& component, const nlohmann::json& fields);
    /// Names the field being loaded in problems; the name must outlive the build (a field's literal name).
    void SetField(std::string_view field) { _at.field = field; }

private:
    struct Entry {
        const nlohmann::json* data = nullptr;
        GameObject* object = nullptr;
        std::string label;  // empty until the name is known: "object N" in problems
        bool active = true;
        bool isTemplate = false;
        // An instance of a template file: the file's name and what each of its objects became here.
        std::string templateName;
        std::map<const GameObject*, GameObject*> copies;
    };
    static constexpr size_t kNoEntry = static_cast<size_t>(-1);
    // Where a problem is. Problems are rare and loads are not, so this holds views (into the document,
    // the entries or field names) and the lines are written only when something is reported.
    struct Place {
        size_t entry = kNoEntry;
        std::string_view component;  // the type as written; empty: "component <number>" if there is one
        size_t componentNumber = 0;
        std::string_view field;
    };
    struct Pending {
        const nlohmann::json* data;  // inside the document, which outlives the build
        std::function<bool(GameObject*)> assign;
        Place where;
    };

    void CreateObject(size_t index, const nlohmann::json& data);
    void SetParent(Entry& e);
    void ReadTransform(Entry& e);
    void AddComponents(Entry& e);
    void ApplyOverrides(Entry& e);
    void Resolve(const Pending& p);
    void Report(const std::string& what);
    void Focus(size_t entry, std::string_view component = {}, std::string_view field = {});
    std::string Label(size_t entry) const;

    SceneLoader& _loader;
    World& _world;
    const ComponentRegistry& _registry;
    std::string _file;
    AssetProblems& _problems;
    std::vector<Entry> _entries;
    std::map<std::string, size_t> _byId;
    std::vector<Pending> _pending;
    GameObject* _root = nullptr;
    Place _at;
};

}  // namespace Engine
