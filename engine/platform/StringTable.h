#pragma once
// One language's string tables, as read from assets/strings/<code>.json.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Entry name -> text, per table name.
using StringTables = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

/// A language: its code ("fr"), its own name ("Français") and its tables.
struct LocaleTables {
    std::string code;
    std::string name;
    StringTables tables;
};

/// The outcome of reading a string-table file: the language, or what is wrong with the bytes.
struct StringTableParseResult {
    std::optional<LocaleTables> locale;
    std::string error;  // empty on success; names the table and entry at fault
};

/// Parses {"code": "en", "name": "English", "tables": {"General": {"entry": "text", ...}, ...}}. Never
/// throws.
StringTableParseResult ParseStringTable(std::string_view bytes);

/// True for codes like "en", "fr", "pt-BR": what may name a string-table file.
bool IsValidLocaleCode(std::string_view code);

}  // namespace Engine
