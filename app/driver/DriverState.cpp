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

// One component as `get` without a field answers it: every readable value, and which are runtime state.
Json Readable(const std::string& type, const Engine::ReadableFields& read) {
    // Get adds "ok" itself when this is the whole answer; inside the "components" array the
    // entries go without it.
    return Json{{"component", type}, {"fields", read.values}, {"state", read.state}};
}

// Joins the keys of a JSON object for an error message: {"a": 1, "b": 2} gives "a, b", and an
// empty object gives "none".
std::string Names(const Json& values) {
    std::string out;
    for (const auto& [name, value] : values.items())
        out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

// Answers at three depths: an object alone lists its components, a component adds that one's
// fields, and a field gives a single value. The checks run first, and each tests contains() before
// r[...], because indexing a const JSON object with an absent key is not allowed.
Json Get(Engine::World& world, const Json& r) {
    if (!r.contains("object") || !r["object"].is_number_integer())
        return DriverError("\"get\" needs \"object\" (an id), and \"component\" to read one of its fields");
    if (r.contains("component") && !r["component"].is_string())
        return DriverError("\"component\" is a type name");
    if (r.contains("field") && (!r["field"].is_string() || !r.contains("component")))
        return DriverError("\"field\" is a field name, with its \"component\"");
    // Read as signed so that a negative id is seen as such and becomes "no object" instead of
    // wrapping to a large unsigned one.
    const auto id = r["object"].get<std::int64_t>();
    Engine::GameObject* o = id < 0 ? nullptr : world.FindById(static_cast<std::uint64_t>(id));
    if (!o) return DriverError("no object with id " + r["object"].dump());
    auto* scene = world.GetSystem<Engine::SceneSystem>();
    // The registry belongs to the scene system; without one the mapper is built with a null
    // registry.
    const Engine::ComponentRegistry* registry = scene ? &scene->Registry() : nullptr;
    Engine::WorldIdMapper mapper(&world, registry);
    if (!r.contains("component")) {
        // Starts as an explicit array so that an object without components answers [] and not
        // null.
        Json all = Json::array();
        for (Engine::Component* c : o->Components())
            all.push_back(Readable(ComponentName(world, *c), Engine::ReadFields(*c, mapper)));
        return Json{{"ok", true}, {"components", all}};
    }
    const std::string type = r["component"].get<std::string>();
    for (Engine::Component* c : o->Components()) {
        // The first component whose type name matches answers; a second one of the same type on
        // the object can't be reached by name and shows up just in the full list.
        if (ComponentName(world, *c) != type) continue;
        const Engine::ReadableFields read = Engine::ReadFields(*c, mapper);
        if (!r.contains("field")) {
            Json answer = Readable(type, read);
            answer["ok"] = true;
            return answer;
        }
        const std::string field = r["field"].get<std::string>();
        auto it = read.values.find(field);
        // The error lists the names that do exist, so a mistyped field can be corrected from the
        // answer alone.
        if (it == read.values.end())
            return DriverError(type + " has no field " + field + "; it has " + Names(read.values));
        return Json{{"ok", true}, {"value", *it}};
    }
    return DriverError("object " + std::to_string(id) + " has no " + type);
}

// Reads the store as it stands in memory, and "flushed" passes on the store's own word on whether
// it is flushed.
Json Prefs() {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return DriverError("no preference store");
    // An explicit object, so an empty store answers {} and not null.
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
        // The visitor assigns whichever alternative the variant holds, so an int stays a JSON
        // number and a string stays a JSON string.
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
    // The error code overload keeps a failed directory creation from throwing. The code isn't
    // looked at: if the folder is still absent, saving fails below and that is what gets reported.
    std::error_code ec;
    // A bare file name such as "shot.png" has no parent path, so there is nothing to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!render->SaveScreenshot(path.string())) return DriverError("could not write " + path.string());
    return Json{{"ok", true}, {"path", path.string()}};
}

}  // namespace

// The handlers for "get" and "screenshot" hold a reference to the driver's world, so that world
// must outlive them. "prefs" needs no world because the store is found through its own Current().
void AddStateCommands(Driver& driver) {
    Engine::World& world = driver.GetWorld();
    driver.AddCommand("get", [&world](const Json& r) { return Get(world, r); });
    driver.AddCommand("prefs", [](const Json&) { return Prefs(); });
    driver.AddCommand("screenshot", [&world](const Json& r) { return Screenshot(world, r); });
}

}  // namespace Mossaria
