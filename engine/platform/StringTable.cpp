/*
 * Reads one language's JSON file into a LocaleTables and checks language codes by shape. Parsing
 * is all or nothing: the language is built in a local object and handed over at the very end, so
 * one bad text leaves the result with an error and no tables.
 */
#include "engine/platform/StringTable.h"

#include <cctype>

#include "engine/platform/JsonObject.h"

namespace Engine {

bool IsValidLocaleCode(std::string_view code) {
    // A language subtag of two or three lower-case letters, then optional "-Region" parts.
    std::size_t i = 0;
    while (i < code.size() && std::islower(static_cast<unsigned char>(code[i])))
        ++i;
    // "english" fails here with seven letters, and "EN" with none.
    if (i < 2 || i > 3) return false;
    while (i < code.size()) {
        if (code[i] != '-') return false;
        std::size_t start = ++i;
        while (i < code.size() && std::isalnum(static_cast<unsigned char>(code[i])))
            ++i;
        // For "pt-BR" the part runs from 3 to 5, which is two characters and passes. "en-" has an
        // empty part and fails; "en_US" already failed at the underscore.
        if (i - start < 2 || i - start > 8) return false;
    }
    return true;
}

StringTableParseResult ParseStringTable(std::string_view bytes) {
    StringTableParseResult r;
    const std::optional<nlohmann::json> parsed = ParseJsonObject(bytes, r.error);
    if (!parsed) return r;
    const nlohmann::json& doc = *parsed;
    LocaleTables locale;
    const auto code = doc.find("code"), name = doc.find("name"), tables = doc.find("tables");
    if (code == doc.end() || !code->is_string() || !IsValidLocaleCode(code->get_ref<const std::string&>())) {
        r.error = "\"code\" is missing or not a language code such as \"en\"";
        return r;
    }
    locale.code = code->get<std::string>();
    if (name == doc.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        r.error = "\"name\" (the language's own name) is missing or empty";
        return r;
    }
    locale.name = name->get<std::string>();
    if (tables == doc.end() || !tables->is_object()) {
        r.error = "\"tables\" is missing or not an object";
        return r;
    }
    for (const auto& [tableName, table] : tables->items()) {
        if (!table.is_object()) {
            r.error = "table \"" + tableName + "\" is not an object of texts";
            return r;
        }
        // Creates the table even when it has no entries, so an empty table still counts as
        // present.
        auto& entries = locale.tables[tableName];
        for (const auto& [entryName, text] : table.items()) {
            if (!text.is_string()) {
                r.error =
                    "table \"" + tableName + "\", entry \"" + entryName + "\": the text is not a string";
                return r;
            }
            entries[entryName] = text.get<std::string>();
        }
    }
    r.locale = std::move(locale);
    return r;
}

}  // namespace Engine
