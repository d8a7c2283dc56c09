/*
 * Makes the components of three drag-and-place games known to the registry and adds a check of
 * their scene files. The check follows each controller's list of pieces to the objects they refer
 * to, and reports a piece that could never be placed because no other object outside the list
 * shares its tag. It works on the JSON alone, so no scene has to be loaded, and it only appends to
 * the caller's list of problems.
 */
#include "game/games/completeimage/CompleteImageRegistration.h"

#include <algorithm>

#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/games/completeimage/CompleteImageController.h"
#include "game/games/completeimage/FillTheHolesController.h"
#include "game/games/completeimage/ImageCircle.h"
#include "game/games/completeimage/ImagePart.h"
#include "game/games/completeimage/Number.h"
#include "game/games/completeimage/PlaceTheNumbersController.h"

namespace Quillfin::Games::CompleteImage {

// CheckSceneFile() compares a component's type with three of these names, so renaming a controller
// here without changing it there would silently end the check for that game.
void RegisterCompleteImageGames(Engine::ComponentRegistry& registry) {
    registry.Register<CompleteImageController>("CompleteImageController");
    registry.Register<Puzzles::FillTheHoles::FillTheHolesController>("FillTheHolesController");
    registry.Register<Numbers::PlaceTheNumbers::PlaceTheNumbersController>("PlaceTheNumbersController");
    registry.Register<ImagePart>("ImagePart");
    registry.Register<Puzzles::FillTheHoles::ImageCircle>("ImageCircle");
    registry.Register<Numbers::PlaceTheNumbers::Number>("Number");
    // Every world of a run registers the game again; the check is added once.
    static const bool checkAdded = [] {
        Engine::AssetCheck::AddChecker("scenes", CheckSceneFile);
        return true;
    }();
    (void)checkAdded;
}

namespace {

// Gives name[id], such as Left[12]. A string id is printed without the quotes dump() would add,
// and an absent one appears as null. The argument must be a JSON object.
std::string ObjectLabel(const nlohmann::json& object) {
    const std::string name = object.value("name", std::string());
    const nlohmann::json id = object.contains("id") ? object["id"] : nlohmann::json();
    return name + "[" + (id.is_string() ? id.get<std::string>() : id.dump()) + "]";
}

// The first object whose id equals the given one, type included: the number 12 does not match the
// string "12". The result points into the document and is valid only as long as that is.
const nlohmann::json* ObjectWithId(const nlohmann::json& objects, const nlohmann::json& id) {
    for (const nlohmann::json& o : objects)
        if (o.is_object() && o.contains("id") && o["id"] == id) return &o;
    return nullptr;
}

}  // namespace

void CheckSceneFile(const std::string& file, const nlohmann::json& document,
                    Engine::AssetProblems& problems) {
    const auto objects = document.find("objects");
    // A document without an array of objects has nothing to check and is not reported here.
    if (objects == document.end() || !objects->is_array()) return;
    for (const nlohmann::json& object : *objects) {
        if (!object.is_object() || !object.contains("components") || !object["components"].is_array())
            continue;
        for (const nlohmann::json& component : object["components"]) {
            if (!component.is_object()) continue;
            const std::string type = component.value("type", std::string());
            // The field that holds the pieces depends on the controller; for other types this is
            // null and the component is skipped.
            const char* list = type == "PlaceTheNumbersController" ? "_numbersTemplates"
                               : type == "CompleteImageController" || type == "FillTheHolesController"
                                   ? "_imageParts"
                                   : nullptr;
            if (!list || !component.contains("fields") || !component["fields"].is_object()) continue;
            const nlohmann::json& fields = component["fields"];
            if (!fields.contains(list) || !fields[list].is_array()) continue;
            const nlohmann::json& pieces = fields[list];
            for (size_t i = 0; i < pieces.size(); ++i) {
                const nlohmann::json& entry = pieces[i];
                auto problem = [&](const std::string& what) {
                    problems.push_back({file, ObjectLabel(object), type, list, what});
                };
                if (entry.is_null()) {
                    problem("entry " + std::to_string(i) + " is empty: a game would wait for it for ever");
                    continue;
                }
                const nlohmann::json* piece = ObjectWithId(*objects, entry);
                if (!piece) continue;  // the loader reports a reference to nothing
                const std::string tag = piece->value("tag", std::string());
                // Example: pieces 1 and 2 both have tag A. If object 3, outside the list, has tag
                // A too, both are placed; if not, each is reported, since they cannot serve as
                // places for one another.
                bool placed = false;
                for (const nlohmann::json& other : *objects) {
                    // Compared by address, as piece points into this same array; this leaves out
                    // the piece itself.
                    if (&other == piece || !other.is_object() || other.value("tag", std::string()) != tag)
                        continue;
                    // Another piece of the list is not a place.
                    const bool isPiece = std::any_of(
                        pieces.begin(), pieces.end(),
                        [&](const nlohmann::json& p) { return other.contains("id") && p == other["id"]; });
                    if (!isPiece) placed = true;
                }
                // Tested before placed, because an untagged piece matches other untagged objects
                // and could otherwise pass as having a place.
                if (tag.empty())
                    problem("piece " + ObjectLabel(*piece) + " has no tag: no place can take it");
                else if (!placed)
                    problem("piece " + ObjectLabel(*piece) + " has tag " + tag + " that no place carries");
            }
        }
    }
}

}  // namespace Quillfin::Games::CompleteImage
