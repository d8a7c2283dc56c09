#pragma once
// The work of loading one scene or template file: used by SceneLoader only.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/AssetProblem.h"
#include "engine/scene/Fields.h"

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
    /// Objects by file id (the id as JSON text: 3 or "shell").
    std::map<std::string, Ref<GameObject>> Ids() const;

    nlohmann::json SaveObject(const GameObject*) override { return nullptr; }
    void LoadObject(const nlohmann::json& data, std::function<bool(GameObject*)> assign) override;
    void Error(const std::string& what) override;
    void CheckAsset(AssetKind kind, const std::string& name) override;
    const ComponentRegistry* Registry() const override;

    /// Loads the fields present in `fields` into the component, reporting unknown names.
    void LoadFields(Component& component, const nlohmann::json& fields);
    void SetField(std::string field) { _field = std::move(field); }

private:
    struct Entry {
        const nlohmann::json* data = nullptr;
        GameObject* object = nullptr;
        std::string label;
        bool active = true;
        bool isTemplate = false;
        // An instance of a template file: the file's ids and what each of its objects became here.
        std::map<std::string, Ref<GameObject>> templateIds;
        std::map<const GameObject*, GameObject*> copies;
    };
    struct Pending {
        const nlohmann::json* data;  // inside the document, which outlives the build
        std::function<bool(GameObject*)> assign;
        AssetProblem where;
    };

    void CreateObject(size_t index, const nlohmann::json& data);
    void SetParent(Entry& e);
    void ReadTransform(Entry& e);
    void AddComponents(Entry& e);
    void ApplyOverrides(Entry& e);
    void Resolve(const Pending& p);
    void Report(const std::string& what);
    void Focus(const Entry& e, std::string component = {}, std::string field = {});

    SceneLoader& _loader;
    World& _world;
    const ComponentRegistry& _registry;
    std::string _file;
    AssetProblems& _problems;
    std::vector<Entry> _entries;
    std::map<std::string, size_t> _byId;
    std::vector<Pending> _pending;
    GameObject* _root = nullptr;
    // Where the problem being reported is.
    std::string _object, _component, _field;
};

}  // namespace Engine
