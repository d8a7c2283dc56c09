// get, prefs and screenshot: what a test reads back from the running game.
#include <filesystem>
#include <variant>

#include "app/driver/Driver.h"
#include "app/driver/DriverCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FieldsJson.h"
#include "engine/scene/SceneSystem.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

Json Get(Engine::World& world, const Json& r) {
    if (!r.contains("object") || !r["object"].is_number_integer() || !r.contains("component") ||
        !r.contains("field"))
        return DriverError("\"get\" needs \"object\" (an id), \"component\" and \"field\"");
    const auto id = r["object"].get<std::int64_t>();
    Engine::GameObject* o = id < 0 ? nullptr : world.FindById(static_cast<std::uint64_t>(id));
    if (!o) return DriverError("no object with id " + r["object"].dump());
    const std::string type = r["component"].get<std::string>();
    const std::string field = r["field"].get<std::string>();
    auto* scene = world.GetSystem<Engine::SceneSystem>();
    const Engine::ComponentRegistry* registry = scene ? &scene->Registry() : nullptr;
    for (Engine::Component* c : o->Components()) {
        if (ComponentName(world, *c) != type) continue;
        Engine::WorldIdMapper mapper(&world, registry);
        Json fields = Engine::FieldsToJson(*c, mapper);
        if (!fields.contains(field)) return DriverError(type + " has no field " + field);
        return Json{{"ok", true}, {"value", fields[field]}};
    }
    return DriverError("object " + std::to_string(id) + " has no " + type);
}

Json Prefs() {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return DriverError("no preference store");
    Json prefs = Json::object();
    for (const Engine::PreferenceEntry& e : store->Entries()) {
        Json entry;
        switch (e.type) {
            case Engine::PreferenceType::Int:
                entry["type"] = "int";
                break;
            case Engine::PreferenceType::Float:
                entry["type"] = "float";
                break;
            case Engine::PreferenceType::String:
                entry["type"] = "string";
                break;
        }
        std::visit([&entry](const auto& v) { entry["value"] = v; }, e.value);
        prefs[e.key] = entry;
    }
    return Json{{"ok", true}, {"prefs", prefs}, {"flushed", store->IsFlushed()}};
}

Json Screenshot(Engine::World& world, const Json& r) {
    if (!r.contains("path") || !r["path"].is_string() || r["path"].get<std::string>().empty())
        return DriverError("\"screenshot\" needs \"path\"");
    auto* render = world.GetSystem<Engine::RenderSystem>();
    if (!render) return DriverError("no render system");
    const std::filesystem::path path = r["path"].get<std::string>();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!render->SaveScreenshot(path.string())) return DriverError("could not write " + path.string());
    return Json{{"ok", true}, {"path", path.string()}};
}

}  // namespace

void AddStateCommands(Driver& driver) {
    Engine::World& world = driver.GetWorld();
    driver.AddCommand("get", [&world](const Json& r) { return Get(world, r); });
    driver.AddCommand("prefs", [](const Json&) { return Prefs(); });
    driver.AddCommand("screenshot", [&world](const Json& r) { return Screenshot(world, r); });
}

}  // namespace Mossaria
