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

    /// Clips no source holds are kept for the next play within this many bytes (16 MiB unless set); past
    /// it the least recently asked for go (the sounds of scenes left behind), to be read again if asked.
    static constexpr std::int64_t kDefaultIdleBudget = std::int64_t{16} << 20;
    void SetIdleBudget(std::int64_t bytes);
    /// Bytes of the clips the library holds (some of them may be playing).
    std::int64_t Bytes() const;

private:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;  // null: missing or broken, not tried again
        std::uint64_t lastAsked = 0;
    };
    std::filesystem::path PathIn(const std::string& name, const std::string& locale) const;
    void Trim();

    std::string _locale = "en";
    std::function<std::string()> _localeProvider;
    std::map<std::filesystem::path, Entry> _clips;
    std::int64_t _idleBudget = kDefaultIdleBudget;
    std::uint64_t _asks = 0;
    std::set<std::filesystem::path> _reported;
};

}  // namespace Engine
