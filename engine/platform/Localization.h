#pragma once
// The localisation service: string tables per language, the selected language and smart strings.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CurrentService.h"
#include "engine/platform/StringTable.h"

namespace Engine {

class PreferenceStore;

/// A language the game can show: its code ("de") and its name in itself ("Deutsch").
struct Locale {
    std::string code;
    std::string name;
    bool operator==(const Locale&) const = default;
};

/// Texts are looked up by table and entry in the selected language, falling back to English for an entry
/// only the selected language lacks. Everything runs on the main thread.
class Localization : public CurrentService<Localization> {
public:
    /// The preference key holding the chosen language's code.
    static constexpr const char* kSelectedLocaleKey = "selected-locale";
    /// The language used when nothing else is known, and the fallback for missing entries.
    static constexpr const char* kFallbackCode = "en";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// Reads every "<code>.json" of `stringsDir` (a broken file is reported on standard error and skipped),
    /// then selects the start-up language: the store's "selected-locale" when it names an available one, else
    /// the system's (LC_ALL, LC_MESSAGES, LANG), else English. Ready afterwards even when nothing loaded.
    void Initialize(const std::filesystem::path& stringsDir, const PreferenceStore* store);
    /// Adds or replaces a language (tests and tools); does not change the selection.
    void AddLocale(LocaleTables locale);
    /// Selects the start-up language as Initialize does, from the given stored code and system code.
    void SelectStartupLocale(const std::string& storedCode, const std::string& systemCode);
    /// True once Initialize has run.
    bool IsReady() const { return _ready; }

    /// The entry's text in the selected language (English when only the selected one lacks it), or none.
    std::optional<std::string> GetLocalizedString(const std::string& table, const std::string& entry) const;
    /// As GetLocalizedString, with each "{name}" replaced by the variable's value ("{{" and "}}" are braces).
    /// A variable that was never set stays as written, so the gap is visible.
    std::optional<std::string> GetLocalizedSmartString(const std::string& table,
                                                       const std::string& entry) const;
    /// As above, with `local` variables taking precedence over the global ones.
    std::optional<std::string> GetLocalizedSmartString(const std::string& table, const std::string& entry,
                                                       const std::map<std::string, std::string>& local) const;
    /// Sets a smart-string variable for every text and raises variablesChanged.
    void SetVariable(const std::string& name, std::string value);
    /// The variable's value, or none when it was never set.
    std::optional<std::string> Variable(const std::string& name) const;

    /// Every loaded language, English first, then by code.
    std::vector<Locale> AvailableLocales() const;
    /// The selected language (empty code before any language is loaded).
    Locale SelectedLocale() const;
    /// Selects an available language; raises selectedLocaleChanged when it differs from the current one.
    /// False (and nothing changes) for a code that is not available.
    bool SelectLocale(const std::string& code);

    /// Raised on the main thread after the selected language changed.
    std::vector<std::function<void()>> selectedLocaleChanged;
    /// Raised after a smart-string variable changed, so shown texts can refresh.
    std::vector<std::function<void()>> variablesChanged;

    /// Fills "{name}" variables in `text` from `vars`; unknown ones are left as written.
    static std::string FormatSmartString(
        const std::string& text, const std::function<std::optional<std::string>(const std::string&)>& vars);
    /// The language code the system asks for ("fr" for LANG=fr_FR.UTF-8), or empty.
    static std::string SystemLocaleCode();

private:
    const std::string* Find(const std::string& code, const std::string& table,
                            const std::string& entry) const;

    std::map<std::string, LocaleTables> _locales;  // by code
    std::string _selected;
    std::map<std::string, std::string> _variables;
    bool _ready = false;
};

}  // namespace Engine
