/*
 * Finds clips by name, loads them on first use and keeps them for later requests. Get checks the
 * name, turns it into a path for the current locale, answers from the cache if it can, and
 * otherwise loads the file and stores the result, failures included. A request counter serves as
 * the clock by which Trim drops the longest unused idle clips once they exceed the budget.
 * Messages go to stderr once per name or path.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cstdio>

#include "engine/core/AssetPaths.h"

namespace Engine {

namespace {
constexpr const char* kVoices = "voices/";
// Must equal the length of kVoices; it is used both to compare the prefix and to cut it off.
constexpr std::size_t kVoicesLength = 7;

// Names come from scene data: keep them inside the audio folder.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Runs up to and including the end of the name, so a trailing slash yields an empty last part:
    // "music/main" passes, while "voices/" and "a//b" are refused.
    while (start <= name.size()) {
        const std::size_t end = name.find('/', start);
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::string AudioClipLibrary::Locale() const {
    if (_localeProvider) {
        std::string code = _localeProvider();
        // The provider's code becomes a folder name, so it has to be a single path part. Anything
        // else falls back to the stored locale.
        if (!code.empty() && IsSafeName(code) && code.find('/') == std::string::npos) return code;
    }
    return _locale;
}

std::filesystem::path AudioClipLibrary::PathIn(const std::string& name, const std::string& locale) const {
    const auto root = AssetPaths::GeneratedDir() / "audio";
    // With locale "de", "voices/hello" becomes audio/voices/de/hello.wav. Other names ignore the
    // locale.
    if (name.compare(0, kVoicesLength, kVoices) == 0)
        return root / "voices" / locale / (name.substr(kVoicesLength) + ".wav");
    return root / (name + ".wav");
}

std::filesystem::path AudioClipLibrary::PathOf(const std::string& name) const {
    return PathIn(name, Locale());
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(const std::string& name) {
    if (!IsSafeName(name)) {
        if (_reported.insert(name).second)
            std::fprintf(stderr, "audio: clip name \"%s\" is not a name under the audio folder\n",
                         name.c_str());
        return nullptr;
    }
    auto path = PathOf(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && name.compare(0, kVoicesLength, kVoices) == 0 &&
        Locale() != "en") {
        // A language without this sentence still speaks, in English.
        auto english = PathIn(name, "en");
        // If the English file is absent too, the path stays as it was, so the load error below
        // names the file of the current language.
        if (std::filesystem::exists(english, ec)) {
            if (_reported.insert(path).second)
                std::fprintf(stderr, "audio: %s is missing; using %s\n", path.string().c_str(),
                             english.string().c_str());
            path = english;
        }
    }
    ++_asks;
    // The key is the path, not the name, so a change of locale leads to another entry. A hit may
    // hold null from an earlier failure, and the file is then not tried again.
    if (auto it = _clips.find(path); it != _clips.end()) {
        it->second.lastAsked = _asks;
        return it->second.clip;
    }
    std::string error;
    auto clip = AudioClip::LoadWav(path, error);
    if (!clip) {
        if (_reported.insert(path).second) std::fprintf(stderr, "audio: %s\n", error.c_str());
        _clips[path] = Entry{nullptr, _asks};  // asked again every play otherwise
        return nullptr;
    }
    // Name the clip as the game knows it, not by its file.
    auto named = AudioClip::FromSamples(name, clip->Samples(), clip->Channels(), clip->SampleRate());
    // FromSamples took a copy of the samples, so the first clip is released before anything else
    // is done. Trim runs before the new clip is stored and so cannot pick it.
    clip.reset();
    Trim();
    _clips[path] = Entry{named, _asks};
    return named;
}

void AudioClipLibrary::SetIdleBudget(std::int64_t bytes) {
    _idleBudget = bytes;
    Trim();
}

// Counts clips in use as well as idle ones; entries of failed loads hold no clip and add nothing.
std::int64_t AudioClipLibrary::Bytes() const {
    std::int64_t bytes = 0;
    for (const auto& [path, e] : _clips)
        if (e.clip) bytes += e.clip->Bytes();
    return bytes;
}

void AudioClipLibrary::Trim() {
    // Only the library holds an idle clip: no source plays it or keeps it ready.
    auto idle = [](const Entry& e) { return e.clip && e.clip.use_count() == 1; };
    std::int64_t idleBytes = 0;
    for (const auto& [path, e] : _clips)
        if (idle(e)) idleBytes += e.clip->Bytes();
    // Drops the idle clip asked for longest ago until the rest fits. With a budget of 10 and idle
    // clips of 6, 5 and 4 bytes, oldest first, dropping the 6 leaves 9 and the loop ends.
    while (idleBytes > _idleBudget) {
        auto oldest = _clips.end();
        for (auto it = _clips.begin(); it != _clips.end(); ++it)
            if (idle(it->second) &&
                (oldest == _clips.end() || it->second.lastAsked < oldest->second.lastAsked))
                oldest = it;
        // Ends the loop when no idle clip is left, which a negative budget would otherwise never
        // allow.
        if (oldest == _clips.end()) break;
        idleBytes -= oldest->second.clip->Bytes();
        _clips.erase(oldest);
    }
}

}  // namespace Engine
