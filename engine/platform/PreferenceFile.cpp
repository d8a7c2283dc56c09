/*
 * Converts between the text of a preference file and a list of typed entries. Reading first checks
 * the document as a whole (format name, version, list), where a failure ends it with an error and
 * no entries, then takes the list one entry at a time, where a failure costs that entry alone.
 * ReadEntry and TypeName hold the two directions of the type names, so a type added to one has to
 * be added to the other.
 */
#include "engine/platform/PreferenceFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/platform/JsonObject.h"

namespace Engine {

namespace {

constexpr const char* kFormatName = "mossaria-preferences";

const char* TypeName(PreferenceType t) {
    switch (t) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    return "int";
}

}  // namespace

namespace {

// One entry's value, or why it cannot be read.
std::string ReadEntry(const nlohmann::json& e, PreferenceEntry& pe) {
    // `pe` gets its type and value after every check of its branch has passed. The returned reason
    // is empty on success and otherwise ends up in the caller's `skipped` line.
    const auto type = e.find("type"), value = e.find("value");
    if (type == e.end() || !type->is_string() || value == e.end()) return "needs a \"type\" and a \"value\"";
    const std::string& t = type->get_ref<const std::string&>();
    if (t == "int") {
        if (!value->is_number_integer()) return "the value is not a whole number";
        // Integers beyond 32 bits were never written by us; treat them as damage, not as a clamp.
        if (value->is_number_unsigned()
                ? value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : (value->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                   value->get<std::int64_t>() > std::numeric_limits<int>::max()))
            return "the value does not fit in 32 bits";
        // The range test above makes this narrowing lossless: 2147483647 is kept, 2147483648 is
        // refused.
        pe.type = PreferenceType::Int;
        pe.value = static_cast<int>(value->get<std::int64_t>());
    } else if (t == "float") {
        if (!value->is_number()) return "the value is not a number";
        const double d = value->get<double>();
        // 1e39 is a finite double but lies beyond the largest float (about 3.4e38), so it has to
        // be refused before the cast below.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return "the value is out of range";
        pe.type = PreferenceType::Float;
        pe.value = static_cast<float>(d);
    } else if (t == "string") {
        if (!value->is_string()) return "the value is not a string";
        pe.type = PreferenceType::String;
        pe.value = value->get<std::string>();
    } else {
        return "unknown type \"" + t + "\"";
    }
    return "";
}

}  // namespace

// `entries` stays absent until the last step, so each early return reads as a failed file. An
// empty list gives a present but empty vector, which counts as a successful read.
PreferenceParseResult ParsePreferenceFile(std::string_view bytes) {
    PreferenceParseResult r;
    const std::optional<nlohmann::json> parsed = ParseJsonObject(bytes, r.error);
    if (!parsed) return r;
    const nlohmann::json& doc = *parsed;
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormatName) {
        r.error = std::string("\"format\" is not \"") + kFormatName + "\"";
        return r;
    }
    const auto version = doc.find("version");
    // The JSON library keeps non-negative numbers as unsigned and negative ones as signed, hence
    // two branches. A version beyond INT64_MAX is clamped, so it still compares as newer instead
    // of wrapping to a negative number.
    if (version != doc.end() && version->is_number_unsigned())
        r.version = version->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)
                        ? INT64_MAX
                        : static_cast<std::int64_t>(version->get<std::uint64_t>());
    else if (version != doc.end() && version->is_number_integer())
        r.version = version->get<std::int64_t>();
    // A missing, textual or fractional version has left 0 here and is refused. Version 2 passes,
    // and Newer() then tells the caller.
    if (r.version < kPreferenceFormatVersion) {
        r.error = "unknown \"version\" (this build reads version " +
                  std::to_string(kPreferenceFormatVersion) + " and later)";
        return r;
    }
    const auto list = doc.find("entries");
    if (list == doc.end() || !list->is_array()) {
        r.error = "\"entries\" is not a list";
        return r;
    }
    std::vector<PreferenceEntry> out;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const std::string where = "entry " + std::to_string(i + 1);
        if (!e.is_object()) {
            r.skipped.push_back(where + " is not an object");
            continue;
        }
        const auto key = e.find("key");
        if (key == e.end() || !key->is_string()) {
            r.skipped.push_back(where + " has no string \"key\"");
            continue;
        }
        PreferenceEntry pe;
        pe.key = key->get<std::string>();
        const std::string named = where + " (\"" + pe.key + "\")";
        if (seen.count(pe.key) > 0) {
            r.skipped.push_back(named + ": the key appears before; the first one counts");
            continue;
        }
        if (std::string why = ReadEntry(e, pe); !why.empty()) {
            r.skipped.push_back(named + ": " + why);
            continue;
        }
        // A key is marked as seen once its value has been read: if entry 1 for a key is damaged
        // and entry 2 is good, entry 2 counts. The insert has to precede the move, which gives the
        // key away.
        seen.insert(pe.key);
        out.push_back(std::move(pe));
    }
    r.entries = std::move(out);
    return r;
}

std::string FormatPreferenceFile(const std::vector<PreferenceEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : entries) {
        nlohmann::json j;
        j["key"] = e.key;
        j["type"] = TypeName(e.type);
        // The JSON value follows the variant's alternative while the name above follows `type`;
        // the two must agree, or ReadEntry may refuse the entry on the next load.
        std::visit([&](const auto& v) { j["value"] = v; }, e.value);
        list.push_back(std::move(j));
    }
    nlohmann::json doc;
    doc["format"] = kFormatName;
    doc["version"] = kPreferenceFormatVersion;
    doc["entries"] = std::move(list);
    // Strings come from the game and from typing: replace invalid UTF-8 rather than fail the whole write.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace Engine
