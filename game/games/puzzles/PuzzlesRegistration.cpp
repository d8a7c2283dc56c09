/*
 * Registers the component types under the names used in scene files and adds a check of those
 * files. The check walks from the document's objects to their components and hands the fields of
 * the two controller types to CheckSteps or CheckPuzzle. Both append what they find to the
 * caller's problem list and go on, so one pass can report several. Malformed or absent parts are
 * passed over without a report, apart from the cases these two functions name.
 */
#include "game/games/puzzles/PuzzlesRegistration.h"

#include <algorithm>

#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/games/puzzles/MakeSomethingController.h"
#include "game/games/puzzles/MakeSomethingPart.h"
#include "game/games/puzzles/PuzzleController.h"
#include "game/games/puzzles/PuzzlePart.h"

namespace Quillfin::Games::Puzzles {

void RegisterPuzzlesGames(Engine::ComponentRegistry& registry) {
    // CheckPuzzlesSceneFile compares component types with the two controller names given here. A
    // controller renamed in one place only would no longer be checked.
    registry.Register<Puzzles::PuzzleController>("PuzzleController");
    registry.Register<Puzzles::PuzzlePart>("PuzzlePart");
    registry.Register<MakeSomething::MakeSomethingController>("MakeSomethingController");
    registry.Register<MakeSomething::MakeSomethingPart>("MakeSomethingPart");
    // Every world of a run registers the game again; the check is added once.
    static const bool checkAdded = [] {
        Engine::AssetCheck::AddChecker("scenes", CheckPuzzlesSceneFile);
        return true;
    }();
    (void)checkAdded;
}

namespace {

// A string id is shown bare and any other as JSON text: name A with id "a" gives A[a], and an
// object without an id gives A[null].
std::string ObjectLabel(const nlohmann::json& object) {
    const std::string name = object.value("name", std::string());
    const nlohmann::json id = object.contains("id") ? object["id"] : nlohmann::json();
    return name + "[" + (id.is_string() ? id.get<std::string>() : id.dump()) + "]";
}

// The result points into `objects`, so it lives as long as that array is unchanged. CheckPuzzle
// also relies on this to tell the piece from other objects by address.
const nlohmann::json* ObjectWithId(const nlohmann::json& objects, const nlohmann::json& id) {
    for (const nlohmann::json& o : objects)
        if (o.is_object() && o.contains("id") && o["id"] == id) return &o;
    return nullptr;
}

bool Empty(const nlohmann::json& fields, const char* name) {
    // The order matters: operator[] on a const JSON object needs the key to exist. A missing field
    // and an explicit null count the same.
    return !fields.contains(name) || fields[name].is_null();
}

void CheckSteps(const std::string& file, const nlohmann::json& object, const nlohmann::json& fields,
                Engine::AssetProblems& problems) {
    if (!fields.contains("_steps") || !fields["_steps"].is_array()) return;
    const nlohmann::json& steps = fields["_steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        const nlohmann::json& step = steps[i];
        // A step that is not an object is reported twice, once for each part, because it can hold
        // neither.
        const bool isObject = step.is_object();
        for (const char* part : {"Shadow", "Part"})
            if (!isObject || Empty(step, part))
                problems.push_back({file, ObjectLabel(object), "MakeSomethingController", "_steps",
                                    "step " + std::to_string(i + 1) + " has no " + part +
                                        ": the game would stop there and count a win"});
    }
}

void CheckPuzzle(const std::string& file, const nlohmann::json& objects, const nlohmann::json& object,
                 const nlohmann::json& fields, Engine::AssetProblems& problems) {
    auto problem = [&](const char* field, const std::string& what) {
        problems.push_back({file, ObjectLabel(object), "PuzzleController", field, what});
    };
    if (!fields.contains("_puzzleTemplates") || !fields["_puzzleTemplates"].is_array()) return;
    const nlohmann::json& pieces = fields["_puzzleTemplates"];
    // Equal numbers pass. Three spots for two pieces are reported, since only two spots could be
    // filled at the start.
    if (fields.contains("_puzzlePartsPositions") && fields["_puzzlePartsPositions"].is_array() &&
        fields["_puzzlePartsPositions"].size() > pieces.size())
        problem("_puzzlePartsPositions", std::to_string(fields["_puzzlePartsPositions"].size()) +
                                             " waiting spots for " + std::to_string(pieces.size()) +
                                             " pieces: some spots stay empty");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].is_null()) {
            problem("_puzzleTemplates", "entry " + std::to_string(i) + " is empty");
            continue;
        }
        const nlohmann::json* piece = ObjectWithId(objects, pieces[i]);
        if (!piece) continue;  // the loader reports a reference to nothing
        const std::string tag = piece->value("tag", std::string());
        // A slot is another object with the piece's tag that is not itself listed as a piece.
        // Without the none_of test, two pieces sharing a tag would pass as each other's slot.
        const bool slot = std::any_of(objects.begin(), objects.end(), [&](const nlohmann::json& other) {
            return &other != piece && other.is_object() && other.value("tag", std::string()) == tag &&
                   std::none_of(pieces.begin(), pieces.end(), [&](const nlohmann::json& p) {
                       return other.contains("id") && p == other["id"];
                   });
        });
        // The empty tag is tested first because untagged objects read as an empty tag too, so
        // `slot` may well be true for an untagged piece.
        if (tag.empty())
            problem("_puzzleTemplates", "piece " + ObjectLabel(*piece) + " has no tag: no slot can take it");
        else if (!slot)
            problem("_puzzleTemplates",
                    "piece " + ObjectLabel(*piece) + " has tag " + tag + " that no slot carries");
    }
}

}  // namespace

void CheckPuzzlesSceneFile(const std::string& file, const nlohmann::json& document,
                           Engine::AssetProblems& problems) {
    const auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) return;
    for (const nlohmann::json& object : *objects) {
        if (!object.is_object() || !object.contains("components") || !object["components"].is_array())
            continue;
        for (const nlohmann::json& component : object["components"]) {
            if (!component.is_object() || !component.contains("fields") || !component["fields"].is_object())
                continue;
            const std::string type = component.value("type", std::string());
            if (type == "MakeSomethingController")
                CheckSteps(file, object, component["fields"], problems);
            else if (type == "PuzzleController")
                CheckPuzzle(file, *objects, object, component["fields"], problems);
        }
    }
}

}  // namespace Quillfin::Games::Puzzles
