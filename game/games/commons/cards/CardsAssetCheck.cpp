/*
 * Walks a parsed scene or template and appends one entry to the caller's problem list for each
 * rule a card game's data breaks. Each component with a CardTemplate is resolved by id to an
 * object of the same document, that object's card variants are collected, and the single variant
 * found gives the time limit for _turnCardWaiting. The steps run in that order because the limit
 * means nothing until exactly one variant is known. Nothing is loaded into a world; only the JSON
 * is read.
 */
#include "game/games/commons/cards/CardsAssetCheck.h"

#include <vector>

#include "engine/scene/AssetCheck.h"
#include "game/games/commons/cards/MemoryRightCard.h"

namespace Quillfin::Games::TheRightPicture::Cards {

namespace {

using Json = nlohmann::json;

// Ids are compared as text, so the number 7 and the string "7" name the same object.
std::string IdText(const Json& id) {
    return id.is_string() ? id.get<std::string>() : id.dump();
}

// The result points into `objects`, so it lives no longer than the document; with duplicate ids
// the first object wins.
const Json* FindObject(const Json& objects, const Json& id) {
    for (const Json& o : objects)
        if (o.is_object() && o.contains("id") && IdText(o["id"]) == IdText(id)) return &o;
    return nullptr;
}

std::string ObjectName(const Json& o) {
    return o.value("name", std::string("?")) + "[" + (o.contains("id") ? IdText(o["id"]) : "?") + "]";
}

// The card variant components of an object, as (type, fields).
std::vector<std::pair<std::string, Json>> Variants(const Json& o) {
    std::vector<std::pair<std::string, Json>> found;
    if (!o.contains("components") || !o["components"].is_array()) return found;
    for (const Json& c : o["components"]) {
        // A component that is no object, or has no type, gets an empty name, which IsCardVariant
        // refuses.
        const std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
        if (IsCardVariant(type)) found.emplace_back(type, c.value("fields", Json::object()));
    }
    return found;
}

// Seconds from a right card's touch to its game's Next(), or a negative number for a variant that never
// calls it.
float TimeToNext(const std::string& type, const Json& fields) {
    // Without a numeric _turnWaiting the time is 2 s, which must stay equal to the default of
    // RightCard::_turnWaiting.
    if (type == "RightCard") {
        const Json& w = fields.contains("_turnWaiting") ? fields["_turnWaiting"] : Json(2.0);
        return w.is_number() ? w.get<float>() : 2.0f;
    }
    // 0.75 + 0.5 + 2.0 = 3.25 s.
    if (type == "MemoryRightCard") return MemoryRightCard::TimeToNext;
    return -1;
}

}  // namespace

bool IsCardVariant(const std::string& type) {
    for (const char* variant :
         {"CoupleCard", "MemoryCard", "MemoryRightCard", "RightCard", "SeriesCard", "RelayRaceCard"})
        if (type == variant) return true;
    return false;
}

void CheckCardScene(const std::string& file, const Json& document, Engine::AssetProblems& problems) {
    if (!document.contains("objects") || !document["objects"].is_array()) return;
    const Json& objects = document["objects"];
    for (const Json& o : objects) {
        if (!o.is_object() || !o.contains("components") || !o["components"].is_array()) continue;
        for (const Json& c : o["components"]) {
            if (!c.is_object() || !c.contains("fields") || !c["fields"].is_object()) continue;
            const Json& fields = c["fields"];
            if (!fields.contains("CardTemplate")) continue;
            const std::string type = c.value("type", std::string());
            auto problem = [&](const std::string& field, const std::string& what) {
                problems.push_back({file, ObjectName(o), type, field, what});
            };
            const Json* card = FindObject(objects, fields["CardTemplate"]);
            if (!card) {
                problem("CardTemplate", "no object of this file has id " + IdText(fields["CardTemplate"]));
                continue;
            }
            const auto variants = Variants(*card);
            // Both none and several are refused: without a variant no card can be laid, and with
            // two the time to Next() would be ambiguous.
            if (variants.size() != 1) {
                problem("CardTemplate", ObjectName(*card) + " carries " + std::to_string(variants.size()) +
                                            " card variants; a card template carries exactly one");
                continue;
            }
            // Games without this field, such as the series game, may use any variant.
            if (!fields.contains("_turnCardWaiting")) continue;
            const float limit = TimeToNext(variants[0].first, variants[0].second);
            const Json& wait = fields["_turnCardWaiting"];
            // An equal wait is refused too: with a limit of 2.0, 1.5 passes and 2.0 does not.
            if (limit < 0) {
                problem("CardTemplate", variants[0].first +
                                            " never moves a right-card game on; use RightCard or "
                                            "MemoryRightCard");
            } else if (!wait.is_number() || wait.get<float>() >= limit) {
                problem("_turnCardWaiting", "must be a number below the right card's " +
                                                std::to_string(limit) +
                                                " s to Next(), or the next round's cards are removed");
            }
        }
    }
}

void AddCardsAssetCheck() {
    Engine::AssetCheck::AddChecker("scenes", CheckCardScene);
    Engine::AssetCheck::AddChecker("templates", CheckCardScene);
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
