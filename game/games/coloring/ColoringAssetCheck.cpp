/*
 * Checks parsed scene files for areas that could not be coloured in play. For each object with a
 * PartToColor component it looks at the colour list and counts the other objects sharing its tag,
 * adding a problem for each rule broken. Malformed entries are skipped or read as empty.
 */
#include "game/games/coloring/ColoringAssetCheck.h"

#include "engine/scene/AssetCheck.h"

namespace Quillfin::Games::Coloring {

namespace {

using Json = nlohmann::json;

// A string id is used without its quotes and other kinds are dumped as JSON: name "Ear" with id 7
// gives "Ear[7]", and an object with neither gives "?[?]".
std::string Label(const Json& o) {
    std::string id = "?";
    if (o.contains("id")) id = o["id"].is_string() ? o["id"].get<std::string>() : o["id"].dump();
    return o.value("name", std::string("?")) + "[" + id + "]";
}

const Json* Component(const Json& o, const std::string& type) {
    if (!o.contains("components") || !o["components"].is_array()) return nullptr;
    for (const Json& c : o["components"])
        if (c.is_object() && c.value("type", std::string()) == type) return &c;
    return nullptr;
}

std::string Tag(const Json& o) {
    return o.contains("tag") && o["tag"].is_string() ? o["tag"].get<std::string>() : std::string();
}

}  // namespace

void CheckColoringScene(const std::string& file, const Json& document, Engine::AssetProblems& problems) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) return;
    const Json& objects = document["objects"];
    for (const Json& o : objects) {
        if (!o.is_object()) continue;
        const Json* part = Component(o, "PartToColor");
        if (!part) continue;
        const Json fields =
            part->contains("fields") && (*part)["fields"].is_object() ? (*part)["fields"] : Json::object();
        const Json colors = fields.value("_possibleColors", Json::array());
        if (!colors.is_array() || colors.empty())
            problems.push_back({file, Label(o), "PartToColor", "_possibleColors", "no colour to draw from"});
        const std::string tag = Tag(o);
        int models = 0;
        // The area itself is left out by address, and an empty tag matches nothing, so an untagged
        // area reports 0. Two areas sharing a tag also count each other: with one model, both
        // report 2.
        for (const Json& other : objects)
            if (&other != &o && other.is_object() && !tag.empty() && Tag(other) == tag) ++models;
        if (models != 1)
            problems.push_back(
                {file, Label(o), "PartToColor", "tag",
                 "the tag \"" + tag + "\" needs exactly one model area, found " + std::to_string(models)});
    }
}

void AddColoringAssetCheck() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::AssetCheck::AddChecker("scenes", CheckColoringScene);
}

}  // namespace Quillfin::Games::Coloring
