#pragma once
// The device's key-value store: integers, floats and strings by key, kept in one file of the profile folder.
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/CurrentService.h"

namespace Engine {

struct PreferenceParseResult;

/// What a key holds; reading a key as another type gives the caller's default.
enum class PreferenceType { Int, Float, String };

/// One stored value, for the automation driver and tools.
struct PreferenceEntry {
    std::string key;
    PreferenceType type = PreferenceType::Int;
    std::variant<int, float, std::string> value;
};

/// Values live in memory; Flush() writes them all to the file (temporary file, sync, rename), so a crash at
/// any moment leaves either the old or the new file, and then the same bytes to "<file>.last-good", the copy
/// read when the file itself is ruined. An entry that cannot be read reads as its default; the others stay.
class PreferenceStore : public CurrentService<PreferenceStore> {
public:
    /// A store with no file (tests, tools): Flush() only marks it flushed.
    PreferenceStore();
    /// Reads `file` when it exists. A file that cannot be read as a whole (not JSON, truncated, not a
    /// preference file) is renamed "<file>.damaged-<time>" and the last good copy is read instead (the
    /// defaults when there is none); so it is when `file` is missing. A file with some unreadable entries, or
    /// one a newer build wrote, is read for what this build understands and copied aside
    /// ("<file>.damaged-<time>", "<file>.newer-<time>") before the first flush replaces it. Problems are
    /// printed on standard error, naming the file.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The stored integer, or `def` when the key is absent or holds another type.
    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    /// The stored float, or `def` when the key is absent or holds another type.
    float GetFloat(const std::string& key, float def = 0.0f) const;
    /// A NaN or infinite value is ignored (it could not be stored).
    void SetFloat(const std::string& key, float value);
    /// The stored string, or `def` when the key is absent or holds another type.
    std::string GetString(const std::string& key, std::string def = "") const;
    void SetString(const std::string& key, std::string value);
    /// True when the key holds a value of any type.
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes every value to the file now. False (with a message) when the file could not be written; the
    /// values stay in memory and the next flush tries again.
    bool Flush();
    /// True when nothing changed since the last successful flush (or load).
    bool IsFlushed() const { return !_dirty; }

    /// Every value, sorted by key.
    std::vector<PreferenceEntry> Entries() const;
    /// The backing file, empty for a store without one.
    const std::filesystem::path& File() const { return _file; }
    /// Where a damaged file was moved at load, or empty.
    const std::filesystem::path& DamagedCopy() const { return _damagedCopy; }
    /// The copy every flush keeps beside the file, empty for a store without one.
    std::filesystem::path LastGoodCopy() const;
    /// True when the values came from the last good copy because the file was missing or ruined.
    bool ReadLastGoodCopy() const { return _fromLastGood; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    // Takes the entries of the file `from`; false when it cannot be read as a whole (`parsed.error`).
    bool Read(const std::filesystem::path& from, PreferenceParseResult& parsed);
    bool KeepCopyBeforeOverwrite();
    std::filesystem::path AsideName(const std::string& suffix) const;
    void RemoveStaleTemporaries();

    std::filesystem::path _file;
    std::filesystem::path _damagedCopy;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    bool _writable = true;  // false when a damaged file could not be moved aside: never overwrite it
    bool _fromLastGood = false;
    // Set when the file holds what this build would drop (unreadable entries, a newer build's file): the
    // suffix of the copy to keep before the first flush replaces it.
    std::string _keepBeforeOverwrite;
};

}  // namespace Engine
