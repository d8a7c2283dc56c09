#pragma once
// Finds clips by name in the generated audio folder and keeps each loaded once.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// "music/main" is <generated>/audio/music/main.wav; "voices/Welcome" is
/// <generated>/audio/voices/<locale>/Welcome.wav in the current locale (English when that locale lacks it).
class AudioClipLibrary {
public:
    /// Voices are looked up in this language from now on ("en", "fr", ...).
    void SetLocale(std::string code) { _locale = std::move(code); }
    /// Asked at every lookup when set (the localisation service's selected language); overrides SetLocale.
    void SetLocaleProvider(std::function<std::string()> provider) { _localeProvider = std::move(provider); }
    std::string Locale() const;

    /// The clip of that name, loaded on first use; null when it is missing or broken (reported once on
    /// standard error, naming the file).
    std::shared_ptr<const AudioClip> Get(const std::string& name);
    /// The file a name resolves to now (which need not exist).
    std::filesystem::path PathOf(const std::string& name) const;
    /// Forgets loaded clips (sources that hold one keep it).
    void Clear() { _clips.clear(); }

private:
    std::filesystem::path PathIn(const std::string& name, const std::string& locale) const;

    std::string _locale = "en";
    std::function<std::string()> _localeProvider;
    std::map<std::filesystem::path, std::shared_ptr<const AudioClip>> _clips;
    std::set<std::filesystem::path> _reported;
};

}  // namespace Engine
