/*
 * Converts marks between bool and preference text. Writing uses one fixed spelling while reading
 * is lenient, and ParseBool returns no value for other text so that Read can leave the caller's
 * mark alone.
 */
#include "game/data/StoredMark.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/platform/PreferenceStore.h"

namespace Quillfin::Data {

namespace {

std::optional<bool> ParseBool(std::string_view text) {
    text = Engine::TrimSpaces(text);
    std::string lower;
    // The cast to unsigned char matters, as std::tolower is undefined for negative char values.
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace

void StoredMark::Read(const Engine::PreferenceStore& store, const std::string& key, bool& mark) {
    if (std::optional<bool> stored = ParseBool(store.GetString(key, "false"))) mark = *stored;
}

void StoredMark::Write(Engine::PreferenceStore& store, const std::string& key, bool mark) {
    store.SetString(key, mark ? "True" : "False");
}

}  // namespace Quillfin::Data
