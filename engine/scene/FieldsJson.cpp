/*
 * Reads and writes a component's fields as JSON, with object references given as ids. Each
 * function wraps a ReferenceMapper in a visitor and passes it to the component's VisitFields,
 * which calls back once per field. WorldIdMapper resolves ids at once and gathers problems in
 * `errors`, which FieldsFromJson returns.
 */
#include "engine/scene/FieldsJson.h"

#include "engine/core/World.h"

namespace Engine {

nlohmann::json WorldIdMapper::SaveObject(const GameObject* object) {
    return object ? nlohmann::json(object->Id()) : nlohmann::json(nullptr);
}

// `assign` runs on every path, so null or an id that matches no object clears the reference.
// Without a world, any value but null is an error.
void WorldIdMapper::LoadObject(const nlohmann::json& data, std::function<bool(GameObject*)> assign) {
    GameObject* target = nullptr;
    if (data.is_number_unsigned() && _world) {
        target = _world->FindById(data.get<std::uint64_t>());
        if (!target) errors.push_back("no object has id " + data.dump());
    } else if (!data.is_null()) {
        errors.push_back("expected an object id or null, found " + std::string(data.type_name()));
    }
    if (!assign(target)) errors.push_back("object " + data.dump() + " lacks the component this field needs");
}

namespace {

class ReadVisitor final : public FieldVisitor {
public:
    explicit ReadVisitor(ReferenceMapper& refs) : _refs(refs) {}
    void Visit(const char* name, void* value, const FieldOps& ops) override {
        result.values[name] = ops.save(value, _refs);
    }
    // Makes FieldVisitor::State compute and pass on runtime state, which the save and load
    // visitors skip.
    bool ReadsState() const override { return true; }
    void VisitState(const char* name, const void* value, const FieldOps& ops) override {
        result.values[name] = ops.save(value, _refs);
        result.state.emplace_back(name);
    }
    ReadableFields result;

private:
    ReferenceMapper& _refs;
};

}  // namespace

ReadableFields ReadFields(Component& component, ReferenceMapper& mapper) {
    ReadVisitor read(mapper);
    component.VisitFields(read);
    return std::move(read.result);
}

nlohmann::json FieldsToJson(Component& component, ReferenceMapper& mapper) {
    JsonSaveVisitor save(mapper);
    component.VisitFields(save);
    return save.result;
}

nlohmann::json FieldsToJson(Component& component) {
    // Saving only asks objects for their ids, so no world is needed.
    WorldIdMapper mapper(nullptr);
    return FieldsToJson(component, mapper);
}

std::vector<std::string> FieldsFromJson(Component& component, const nlohmann::json& data, const World& world,
                                        const ComponentRegistry* registry) {
    WorldIdMapper mapper(&world, registry);
    // Returns before the visit, leaving the component untouched. Past this point, fields that load
    // well are kept even when others report problems.
    if (!data.is_object()) return {"expected an object of fields, found " + std::string(data.type_name())};
    JsonLoadVisitor load(data, mapper);
    component.VisitFields(load);
    for (auto& key : load.UnknownKeys())
        mapper.errors.push_back("unknown field \"" + key + "\"");
    return mapper.errors;
}

}  // namespace Engine
