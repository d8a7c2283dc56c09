/*
 * Compares asset files with the catalogue from two sides and appends what does not fit to the
 * caller's problem list. The word check goes from each game to its entry in a string table; the
 * clip check goes from a scene file back to its game and then to the clip its objects name. Both
 * take the expected name from GameCatalogue::IntroductionEntry, which is what ties the words to
 * the voice.
 */
#include "game/data/IntroductionsCheck.h"

#include <filesystem>
#include <set>

#include "engine/core/AssetPaths.h"
#include "engine/scene/AssetCheck.h"
#include "game/data/GameCatalogue.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::Data {

namespace {

using Json = nlohmann::json;

// Gives null both for a missing member and for a value that is not an object, so lookups can be
// chained on a malformed document. The pointer leads into the document and lives no longer than
// it.
const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

void CheckIntroductionWords(const std::string& file, const Json& document, const SceneExists& exists,
                            Engine::AssetProblems& problems) {
    const Json* tables = Member(document, "tables");
    // A file without the table leaves this null, and every game with a scene is then reported.
    const Json* words =
        tables ? Member(*tables, std::string(GameCatalogue::IntroductionTable).c_str()) : nullptr;
    std::set<std::string> checked;
    for (const GameEntry& game : GameCatalogue::Build()) {
        const std::string entry = GameCatalogue::IntroductionEntry(game.Id);
        // Games that share an entry are checked once. "PlayPianoMelody1" inserts
        // "PlayPianoMelodyIntro", so for "PlayPianoMelody2" the insert fails and the game is
        // skipped.
        if (!checked.insert(entry).second || !exists(Utils::GamesHelper::SceneForGame(game.Id))) continue;
        const Json* text = words ? Member(*words, entry.c_str()) : nullptr;
        // The type test must come before get, which throws on a value that is not a string.
        if (!text || !text->is_string() || text->get<std::string>().empty())
            problems.push_back({file,
                                {},
                                {},
                                std::string(GameCatalogue::IntroductionTable) + "." + entry,
                                "no introduction for " + game.Id + ", whose scene exists"});
    }
}

void CheckIntroductionClip(const std::string& file, const Json& document, Engine::AssetProblems& problems) {
    // "scenes/TheRightCard.json" gives "TheRightCard".
    const std::string scene = std::filesystem::path(file).stem().string();
    std::string game;
    for (const GameEntry& entry : GameCatalogue::Build())
        if (Utils::GamesHelper::SceneForGame(entry.Id) == scene) {
            // The id is copied because the catalogue being walked is a temporary that ends with
            // the loop. The first match is enough, since games sharing a scene share the entry
            // too.
            game = entry.Id;
            break;
        }
    if (game.empty()) return;
    const std::string wanted = "voices/" + GameCatalogue::IntroductionEntry(game);
    const Json* objects = Member(document, "objects");
    if (objects && objects->is_array()) {
        for (const Json& object : *objects) {
            const Json* components = Member(object, "components");
            if (!components || !components->is_array()) continue;
            // Both are gathered over the object's whole component list before judging, so the
            // order of GameIntroduction and AudioSource does not matter.
            bool introduction = false;
            std::string clip;
            for (const Json& component : *components) {
                const Json* type = Member(component, "type");
                if (!type || !type->is_string()) continue;
                if (*type == "GameIntroduction") introduction = true;
                const Json* fields = Member(component, "fields");
                const Json* value = fields ? Member(*fields, "_clip") : nullptr;
                if (*type == "AudioSource" && value && value->is_string()) clip = value->get<std::string>();
            }
            if (!introduction) continue;
            const Json* name = Member(object, "name");
            // An object without an AudioSource clip leaves clip empty, which is reported here as a
            // mismatch.
            if (clip != wanted)
                problems.push_back({file,
                                    name && name->is_string() ? name->get<std::string>() : std::string(),
                                    "AudioSource", "_clip",
                                    "the introduction speaks \"" + clip + "\", not \"" + wanted +
                                        "\" (the words the parents' area shows)"});
            // The first object with a GameIntroduction settles the check. The report after the
            // loop is thus reached only when none was found, including when "objects" is missing.
            return;
        }
    }
    problems.push_back(
        {file, {}, "GameIntroduction", {}, game + " speaks no introduction (\"" + wanted + "\")"});
}

void AddIntroductionsCheck() {
    // The lambda binds the scene test to the files on disk; CheckIntroductionWords itself takes
    // any test from its caller.
    Engine::AssetCheck::AddChecker(
        "strings", [](const std::string& file, const Json& document, Engine::AssetProblems& problems) {
            CheckIntroductionWords(
                file, document,
                [](const std::string& scene) {
                    return std::filesystem::exists(Engine::AssetPaths::AssetsDir() / "scenes" /
                                                   (scene + ".json"));
                },
                problems);
        });
    Engine::AssetCheck::AddChecker("scenes", CheckIntroductionClip);
}

}  // namespace Quillfin::Data
