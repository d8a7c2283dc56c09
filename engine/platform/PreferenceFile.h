#pragma once
// The preference store's file format: JSON with a type per value, parsed without trusting the bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace Engine {

/// The version of the file this build writes; a file of a higher one comes from a newer build.
constexpr int kPreferenceFormatVersion = 1;

/// The outcome of reading a preference file: the entries that could be read, or what is wrong with the
/// file as a whole.
struct PreferenceParseResult {
    /// Absent when the file as a whole cannot be read (not JSON, not a preference file, no list of entries).
    std::optional<std::vector<PreferenceEntry>> entries;
    std::string error;  // why the file as a whole cannot be read; empty otherwise
    /// One line per entry left out ("entry 3 (\"music-volume\"): the value is not a number"); their keys
    /// read as the caller's default.
    std::vector<std::string> skipped;
    /// The file's "version" (a newer build's file is read for the entries this build understands).
    std::int64_t version = 0;
    bool Newer() const { return version > kPreferenceFormatVersion; }
};

/// Parses the bytes of a preference file. Never throws. An entry that cannot be read is left out (and
/// listed in `skipped`) without losing the others; of two entries with one key the first counts.
PreferenceParseResult ParsePreferenceFile(std::string_view bytes);
/// The file's text for these entries (invalid UTF-8 in keys or strings is replaced, never thrown on).
std::string FormatPreferenceFile(const std::vector<PreferenceEntry>& entries);

}  // namespace Engine
