#pragma once
// Whole-file writes that a crash cannot tear: temporary file, sync, rename over the old one, sync the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Replaces `path` with `bytes` atomically; the file is readable by its user only (mode 0600). On failure the
/// old file is untouched and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

/// Reads a whole regular file of at most `maxBytes`. Empty optional (and `error`) when it cannot.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error);

/// Creates the folder and its parents; new folders are private to the user (mode 0700).
bool MakePrivateDirectories(const std::filesystem::path& dir, std::string& error);

/// Local time as "YYYYMMDD-HHMMSS", for names of files set aside.
std::string TimestampForFileName();

}  // namespace Engine
