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
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

void PreferenceStore::RemoveStaleTemporaries() {
    // A writer killed mid-flush leaves "<file>.tmp-<pid>"; remove those whose writer is gone (never a live
    // writer's, which may be renaming it right now).
    const std::string prefix = _file.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(_file.parent_path().empty() ? "." : _file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove(e.path(), ec);
    }
}

void PreferenceStore::Load() {
    RemoveStaleTemporaries();
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(_file, ec))) return;
    std::string error;
    const auto bytes = ReadWholeFile(_file, kMaxFileBytes, error);
    if (bytes) {
        const auto parsed = ParsePreferenceFile(*bytes);
        if (parsed.entries) {
            for (const auto& e : *parsed.entries)
                _values[e.key] = e.value;
            // A file copied in from elsewhere may be readable by others; settings are the user's alone.
            struct stat st {};
            if (::stat(_file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(_file.c_str(), 0600);
            return;
        }
        error = parsed.error;
    }
    // Keep the damaged file for whoever wants to look at it, and start from the defaults.
    std::filesystem::path aside = _file;
    aside += ".damaged-" + TimestampForFileName();
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = _file;
        aside += ".damaged-" + TimestampForFileName() + "-" + std::to_string(n);
    }
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        _writable = false;
        std::fprintf(stderr,
                     "preferences: %s is damaged (%s) and could not be moved aside (%s); starting from the "
                     "defaults and leaving the file as it is\n",
                     _file.c_str(), error.c_str(), ec.message().c_str());
        return;
    }
    _damagedCopy = aside;
    std::fprintf(stderr, "preferences: %s is damaged (%s); kept as %s, starting from the defaults\n",
                 _file.c_str(), error.c_str(), aside.c_str());
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const int* v = Find<int>(_values, key);
    return v ? *v : def;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    _values[key] = value;
    _dirty = true;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const float* v = Find<float>(_values, key);
    return v ? *v : def;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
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
    if (_values.erase(key) > 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (!_values.empty()) _dirty = true;
    _values.clear();
}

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
    if (!MakePrivateDirectories(_file.parent_path(), error) ||
        !WriteFileAtomically(_file, FormatPreferenceFile(Entries()), error)) {
        std::fprintf(stderr, "preferences: %s\n", error.c_str());
        return false;
    }
    _dirty = false;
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
