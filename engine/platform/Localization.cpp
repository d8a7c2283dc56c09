/*
 * Loads one string table per language, picks a start-up language and answers text lookups from
 * memory. A lookup tries the selected language, then English; smart strings pass the text found
 * through FormatSmartString, which asks for each variable by name. Changing the language or a
 * variable updates the state first and then calls the subscribed handlers directly, before the
 * setter returns, so handlers that look texts up again see the new values.
 */
#include "engine/platform/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"

namespace Engine {

namespace {
constexpr std::size_t kMaxTableBytes = 8u * 1024u * 1024u;
}  // namespace

void Localization::Initialize(const std::filesystem::path& stringsDir, const PreferenceStore* store) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    if (!stringsDir.empty())
        for (const auto& e : std::filesystem::directory_iterator(stringsDir, ec))
            if (e.path().extension() == ".json") files.push_back(e.path());
    // When the folder cannot be opened, the iterator equals the end, the loop does nothing and
    // `ec` holds the reason. Loading then goes on with no files.
    if (ec) std::fprintf(stderr, "strings: cannot read %s: %s\n", stringsDir.c_str(), ec.message().c_str());
    // Directory order is unspecified; sorting keeps the order of loading and of messages the same
    // on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        const auto bytes = ReadWholeFile(file, kMaxTableBytes, error);
        if (!bytes) {
            std::fprintf(stderr, "strings: %s: %s\n", file.c_str(), error.c_str());
            continue;
        }
        auto parsed = ParseStringTable(*bytes);
        if (!parsed.locale) {
            std::fprintf(stderr, "strings: %s: %s\n", file.c_str(), parsed.error.c_str());
            continue;
        }
        // "de.json" must declare the code "de". As stems in one folder differ, no file can replace
        // the language of another.
        if (parsed.locale->code != file.stem().string()) {
            std::fprintf(stderr, "strings: %s: the code \"%s\" does not match the file name\n", file.c_str(),
                         parsed.locale->code.c_str());
            continue;
        }
        AddLocale(std::move(*parsed.locale));
    }
    // Without a store the stored code is empty, which SelectStartupLocale skips.
    SelectStartupLocale(store ? store->GetString(kSelectedLocaleKey, "") : "", SystemLocaleCode());
    _ready = true;
}

void Localization::AddLocale(LocaleTables locale) {
    std::string code = locale.code;
    // Replacing the selected language takes effect at the next lookup, but raises no event.
    _locales[code] = std::move(locale);
}

void Localization::SelectStartupLocale(const std::string& storedCode, const std::string& systemCode) {
    // Start-up is not a change the player made: no event.
    for (const std::string& code : {storedCode, systemCode, std::string(kFallbackCode)})
        if (!code.empty() && _locales.count(code)) {
            _selected = code;
            return;
        }
    // Not even English is loaded, so the lowest code in map order is taken, or an empty selection
    // when there are no languages.
    _selected = _locales.empty() ? std::string() : _locales.begin()->first;
}

const std::string* Localization::Find(const std::string& code, const std::string& table,
                                      const std::string& entry) const {
    // The pointer returned leads into `_locales` and holds only until that language is replaced,
    // so callers copy the text at once. Using find instead of operator[] keeps lookups from adding
    // empty tables.
    const auto l = _locales.find(code);
    if (l == _locales.end()) return nullptr;
    const auto t = l->second.tables.find(table);
    if (t == l->second.tables.end()) return nullptr;
    const auto e = t->second.find(entry);
    return e == t->second.end() ? nullptr : &e->second;
}

std::optional<std::string> Localization::GetLocalizedString(const std::string& table,
                                                            const std::string& entry) const {
    // An entry that exists but is empty counts as found and does not fall back to English.
    if (const std::string* s = Find(_selected, table, entry)) return *s;
    if (const std::string* s = Find(kFallbackCode, table, entry)) return *s;
    return std::nullopt;
}

std::optional<std::string> Localization::GetLocalizedSmartString(const std::string& table,
                                                                 const std::string& entry) const {
    return GetLocalizedSmartString(table, entry, {});
}

std::optional<std::string> Localization::GetLocalizedSmartString(
    const std::string& table, const std::string& entry,
    const std::map<std::string, std::string>& local) const {
    const auto text = GetLocalizedString(table, entry);
    if (!text) return std::nullopt;
    // FormatSmartString calls this once for each name it meets; a local value hides a global
    // variable of the same name.
    return FormatSmartString(*text, [&](const std::string& name) -> std::optional<std::string> {
        if (const auto l = local.find(name); l != local.end()) return l->second;
        return Variable(name);
    });
}

void Localization::SetVariable(const std::string& name, std::string value) {
    // Handlers run even when the value is the same as before.
    _variables[name] = std::move(value);
    // Copy: a handler may subscribe another one while we walk the list.
    const auto handlers = variablesChanged;
    for (const auto& h : handlers)
        if (h) h();
}

std::optional<std::string> Localization::Variable(const std::string& name) const {
    const auto it = _variables.find(name);
    if (it == _variables.end()) return std::nullopt;
    return it->second;
}

std::vector<Locale> Localization::AvailableLocales() const {
    std::vector<Locale> out;
    // English is pulled to the front here and skipped in the loop; the map already yields the
    // others sorted by code.
    if (const auto en = _locales.find(kFallbackCode); en != _locales.end())
        out.push_back({en->second.code, en->second.name});
    for (const auto& [code, l] : _locales)
        if (code != kFallbackCode) out.push_back({l.code, l.name});
    return out;
}

Locale Localization::SelectedLocale() const {
    const auto it = _locales.find(_selected);
    if (it == _locales.end()) return {};
    return {it->second.code, it->second.name};
}

bool Localization::SelectLocale(const std::string& code) {
    if (!_locales.count(code)) return false;
    // Selecting the current language succeeds without an event, so handlers do not refresh for
    // nothing.
    if (code == _selected) return true;
    _selected = code;
    // Copied for the same reason as in SetVariable: a handler that subscribes during the walk
    // could reallocate the vector. The new handler is first called at the next change.
    const auto handlers = selectedLocaleChanged;
    for (const auto& h : handlers)
        if (h) h();
    return true;
}

std::string Localization::FormatSmartString(
    const std::string& text, const std::function<std::optional<std::string>(const std::string&)>& vars) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before a variable, so "{{{n}}}" with n = 5 gives "{5}": the
        // first pair becomes "{", then "{n}" is filled in, then the last pair becomes "}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = text.find('}', i + 1);
            if (close != std::string::npos) {
                const std::string name = text.substr(i + 1, close - i - 1);
                if (const auto value = vars ? vars(name) : std::nullopt) {
                    out += *value;
                    // Scanning resumes after the closing brace, so braces inside a value are not
                    // expanded again.
                    i = close;
                    continue;
                }
            }
        }
        // Also reached by a "{" with no closing brace or an unknown name: only the brace is
        // copied, and the following characters go through the loop as ordinary text.
        out += c;
    }
    return out;
}

std::string Localization::SystemLocaleCode() {
    // The same order the C library uses for messages.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C
        // gives no language even if LANG names one.
        if (!value || !*value) continue;
        std::string v = value;
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) return {};
        std::string code;
        for (char ch : v) {
            // Stops at the first non-letter, so "pt_BR.UTF-8" gives "pt". Region and encoding are
            // dropped, and a result that is not two or three letters long counts as no language.
            if (!std::isalpha(static_cast<unsigned char>(ch))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        return code.size() >= 2 && code.size() <= 3 ? code : std::string();
    }
    return {};
}

}  // namespace Engine
