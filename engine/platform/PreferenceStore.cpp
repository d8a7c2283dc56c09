/*
 * Keeps typed values in a map and mirrors them to a file with a second, last good copy beside it.
 * Construction loads the file, or the copy when the file is missing or ruined; the setters change
 * the map and raise _dirty, and Flush writes only when that flag is up. Loading also decides what
 * a later flush may do: _writable forbids replacing a damaged file that is still in place, and
 * _keepBeforeOverwrite demands a copy of the old file first.
 */
#include "engine/platform/PreferenceStore.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cmath>
#include <cstdio>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceFile.h"

namespace Engine {

namespace {
// Far beyond what the game stores; a larger file is damage, not preferences.
constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

// The value under `key` when it holds a T; null when the key is absent or holds another type.
template <class T, class Values>
const T* Find(const Values& values, const std::string& key) {
    // The pointer leads into the map itself, so it is good only until that key is changed or
    // erased; the getters copy the value out at once.
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

std::filesystem::path PreferenceStore::LastGoodCopy() const {
    if (_file.empty()) return {};
    std::filesystem::path p = _file;
    p += ".last-good";
    return p;
}

void PreferenceStore::RemoveStaleTemporaries() {
    // A writer killed mid-flush leaves "<file>.tmp-<pid>" (or "<file>.last-good.tmp-<pid>"); remove those
    // whose writer is gone (never a live writer's, which may be renaming it right now).
    const std::string name = _file.filename().string();
    const std::string prefixes[] = {name + ".tmp-", name + ".last-good.tmp-"};
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(_file.parent_path().empty() ? "." : _file.parent_path(), ec)) {
        const std::string found = e.path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (found.rfind(prefix, 0) != 0) continue;
            const std::string digits = found.substr(prefix.size());
            // Nine digits at most keep the number below 2^31, so neither stol nor the cast to
            // pid_t can overflow. Names with anything but digits after the prefix are left alone.
            if (digits.empty() || digits.size() > 9 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const pid_t pid = static_cast<pid_t>(std::stol(digits));
            // Signal 0 delivers nothing and only tests whether the process exists. ESRCH means it
            // does not; another error, such as EPERM for another user's process, means it may be
            // alive, so its file stays.
            if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
                std::filesystem::remove(e.path(), ec);
        }
    }
}

std::filesystem::path PreferenceStore::AsideName(const std::string& suffix) const {
    std::error_code ec;
    std::filesystem::path aside = _file;
    aside += suffix + TimestampForFileName();
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = _file;
        aside += suffix + TimestampForFileName() + "-" + std::to_string(n);
    }
    return aside;
}

// Replaces `parsed` completely, then copies the entries into _values. A file that fails as a whole
// returns before the map is touched, which lets Load try the last good copy with nothing left over
// from the first attempt.
bool PreferenceStore::Read(const std::filesystem::path& from, PreferenceParseResult& parsed) {
    std::string error;
    const auto bytes = ReadWholeFile(from, kMaxFileBytes, error);
    parsed = bytes ? ParsePreferenceFile(*bytes) : PreferenceParseResult{};
    if (!bytes) parsed.error = error;
    if (!parsed.entries) return false;
    for (const auto& e : *parsed.entries)
        _values[e.key] = e.value;
    for (const auto& why : parsed.skipped)
        std::fprintf(stderr, "preferences: %s: %s; its key reads as the default\n", from.c_str(),
                     why.c_str());
    return true;
}

void PreferenceStore::Load() {
    RemoveStaleTemporaries();
    std::error_code ec;
    // The link itself is examined, so a dangling one counts as present: reading it fails and it is
    // moved aside like a damaged file.
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(_file, ec));
    if (present) {
        PreferenceParseResult parsed;
        if (Read(_file, parsed)) {
            // What this build cannot read or write again is kept before the first flush replaces it.
            if (parsed.Newer()) {
                // The newer version is tested first, so a newer file that also has skipped entries
                // is kept under this suffix and not as damaged.
                _keepBeforeOverwrite = ".newer-";
                std::fprintf(stderr,
                             "preferences: %s was written by a newer version (file version %lld, this one "
                             "writes %d); reading the entries this version understands\n",
                             _file.c_str(), static_cast<long long>(parsed.version), kPreferenceFormatVersion);
            } else if (!parsed.skipped.empty()) {
                _keepBeforeOverwrite = ".damaged-";
            }
            // A file copied in from elsewhere may be readable by others; settings are the user's alone.
            struct stat st {};
            // Mode 0644 has group and other bits (0644 & 077 is 044) and is cut to 0600; a file
            // that is already private is not touched.
            if (::stat(_file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(_file.c_str(), 0600);
            return;
        }
        // Keep the damaged file for whoever wants to look at it.
        const std::filesystem::path aside = AsideName(".damaged-");
        std::filesystem::rename(_file, aside, ec);
        if (ec) {
            // The damaged file still sits at _file, so each flush with changes is refused for the
            // rest of the run. Loading goes on regardless, and the last good copy can still supply
            // the values.
            _writable = false;
            std::fprintf(
                stderr,
                "preferences: %s is damaged (%s) and could not be moved aside (%s); leaving the file as "
                "it is\n",
                _file.c_str(), parsed.error.c_str(), ec.message().c_str());
        } else {
            _damagedCopy = aside;
            std::fprintf(stderr, "preferences: %s is damaged (%s); kept as %s\n", _file.c_str(),
                         parsed.error.c_str(), aside.c_str());
        }
    }
    // The file is missing or ruined: progress lives on in the copy the last flush kept.
    const std::filesystem::path lastGood = LastGoodCopy();
    // Without a copy the store starts empty and not dirty. On a first run, when the file is absent
    // too, that happens without a message.
    if (!std::filesystem::exists(std::filesystem::symlink_status(lastGood, ec))) {
        if (present) std::fprintf(stderr, "preferences: no last good copy; starting from the defaults\n");
        return;
    }
    PreferenceParseResult parsed;
    if (!Read(lastGood, parsed)) {
        std::fprintf(stderr,
                     "preferences: the last good copy %s cannot be read either (%s); starting from the "
                     "defaults\n",
                     lastGood.c_str(), parsed.error.c_str());
        // _dirty stays false, so neither file is written until a value changes.
        return;
    }
    _fromLastGood = true;
    _dirty = true;  // the next flush puts the file back
    std::fprintf(stderr, "preferences: %s %s; read the last good copy %s\n", _file.c_str(),
                 present ? "could not be read" : "is missing", lastGood.c_str());
}

// Copies the file instead of renaming it, so _file stays in place until the atomic write replaces
// it. The suffix is cleared once the copy exists, which makes this a single event per load; after
// a failed write it stays set and the next flush tries again.
bool PreferenceStore::KeepCopyBeforeOverwrite() {
    if (_keepBeforeOverwrite.empty()) return true;
    std::string error;
    const auto bytes = ReadWholeFile(_file, kMaxFileBytes, error);
    if (!bytes) {
        // Gone (or replaced by something unreadable) since the load: there is nothing of it left to keep.
        _keepBeforeOverwrite.clear();
        return true;
    }
    const std::filesystem::path aside = AsideName(_keepBeforeOverwrite);
    if (!WriteFileAtomically(aside, *bytes, error)) {
        std::fprintf(stderr, "preferences: not replacing %s before a copy is kept: %s\n", _file.c_str(),
                     error.c_str());
        return false;
    }
    std::fprintf(stderr, "preferences: kept the file as it was as %s\n", aside.c_str());
    _keepBeforeOverwrite.clear();
    return true;
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const int* v = Find<int>(_values, key);
    return v ? *v : def;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    // Assigning also replaces the type: a key that held a float reads as the default through
    // GetFloat from now on. The store becomes dirty even when the value is the same as before.
    _values[key] = value;
    _dirty = true;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const float* v = Find<float>(_values, key);
    return v ? *v : def;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which the next load would skip.
    // Returning here keeps the earlier value and does not mark a change.
    if (!std::isfinite(value)) return;
    _values[key] = value;
    _dirty = true;
}

std::string PreferenceStore::GetString(const std::string& key, std::string def) const {
    const std::string* v = Find<std::string>(_values, key);
    return v ? *v : def;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    _dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _values.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Removing an absent key changes nothing, so it must not cause a write.
    if (_values.erase(key) > 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (!_values.empty()) _dirty = true;
    _values.clear();
}

// The order matters: refuse a protected file, make the folder, save a copy of the old content if
// one is due, and only then replace the file. Each failure up to that point returns with _dirty
// still set, so a later call starts over.
bool PreferenceStore::Flush() {
    if (!_dirty) return true;
    if (_file.empty()) {
        _dirty = false;
        return true;
    }
    if (!_writable) {
        std::fprintf(stderr, "preferences: not writing over the damaged %s\n", _file.c_str());
        return false;
    }
    std::string error;
    if (!MakePrivateDirectories(_file.parent_path(), error)) {
        std::fprintf(stderr, "preferences: %s\n", error.c_str());
        return false;
    }
    if (!KeepCopyBeforeOverwrite()) return false;
    const std::string text = FormatPreferenceFile(Entries());
    if (!WriteFileAtomically(_file, text, error)) {
        std::fprintf(stderr, "preferences: %s\n", error.c_str());
        return false;
    }
    // Cleared as soon as the main file is written. A failure of the copy below is only reported,
    // and the copy then stays behind until a later flush that has changes.
    _dirty = false;
    // Second, so that a crash between the two leaves the file new and the copy one flush old.
    if (!WriteFileAtomically(LastGoodCopy(), text, error))
        std::fprintf(stderr, "preferences: the last good copy is not updated: %s\n", error.c_str());
    return true;
}

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::vector<PreferenceEntry> out;
    out.reserve(_values.size());
    for (const auto& [key, value] : _values)
        out.push_back({key, static_cast<PreferenceType>(value.index()), value});
    return out;
}

}  // namespace Engine
