#pragma once
// Reading and writing a component's serialised fields as one JSON object, outside any file.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace Engine {

class World;

/// Maps references to the objects' own Id() (the automation driver's form) and back, at once.
class WorldIdMapper final : public ReferenceMapper {
public:
    explicit WorldIdMapper(const World* world, const ComponentRegistry* registry = nullptr)
        : _world(world), _registry(registry) {}
    nlohmann::json SaveObject(const GameObject* object) override;
    void LoadObject(const nlohmann::json& data, std::function<bool(GameObject*)> assign) override;
    void Error(const std::string& what) override { errors.push_back(what); }
    const ComponentRegistry* Registry() const override { return _registry; }

    /// Problems met while loading, in order.
    std::vector<std::string> errors;

private:
    const World* _world;
    const ComponentRegistry* _registry;
};

/// Every serialised field of the component, by field name; references as `mapper` saves them.
nlohmann::json FieldsToJson(Component& component, ReferenceMapper& mapper);
/// The same with references as the target object's Id() (null for none).
nlohmann::json FieldsToJson(Component& component);

/// What the automation driver may read of a component: every serialised field, then its runtime state.
struct ReadableFields {
    /// Values by name, references as the mapper saves them.
    nlohmann::json values = nlohmann::json::object();
    /// The names in `values` that are runtime state, in declaration order.
    std::vector<std::string> state;
};
ReadableFields ReadFields(Component& component, ReferenceMapper& mapper);

/// Loads the fields present in `data` into the component; the rest keep their values. Returns the
/// problems (unknown field names included), empty when all went well.
std::vector<std::string> FieldsFromJson(Component& component, const nlohmann::json& data, const World& world,
                                        const ComponentRegistry* registry = nullptr);

}  // namespace Engine
