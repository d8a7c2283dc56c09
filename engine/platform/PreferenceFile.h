#pragma once
// The preference store's file format: JSON with a type per value, parsed without trusting the bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace Engine {

/// The outcome of reading a preference file: the entries, or what is wrong with the bytes.
struct PreferenceParseResult {
    std::optional<std::vector<PreferenceEntry>> entries;
    std::string error;  // empty on success
};

/// Parses the bytes of a preference file. Never throws; any unexpected shape is an error.
PreferenceParseResult ParsePreferenceFile(std::string_view bytes);
/// The file's text for these entries (invalid UTF-8 in keys or strings is replaced, never thrown on).
std::string FormatPreferenceFile(const std::vector<PreferenceEntry>& entries);

}  // namespace Engine
