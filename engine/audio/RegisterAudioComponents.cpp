/*
 * Makes the audio component available to scene data by name and supplies the test that tells
 * whether a clip name has its files. The two functions are independent of each other.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetPaths.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
    registry.Method<AudioSource>("Play", &AudioSource::Play);
    registry.Method<AudioSource>("Pause", &AudioSource::Pause);
    registry.Method<AudioSource>("Stop", &AudioSource::Stop);
    // The overload set needs a pick: the one-shot of the source's own clip at full share.
    registry.Method<AudioSource>("PlayOneShot",
                                 static_cast<void (AudioSource::*)(float)>(&AudioSource::PlayOneShot));
    registry.Method<AudioSource>("SetVolume", &AudioSource::SetVolume);
    registry.Method<AudioSource>("SetLoop", &AudioSource::SetLoop);
}

// The callback looks at the disk on each call. The error_code overloads make a missing folder
// yield false instead of an exception.
void AddAudioAssetChecks() {
    AssetCheck::SetAssetExists(AssetKind::AudioClip, [](const std::string& name) {
        namespace fs = std::filesystem;
        std::error_code ec;
        // Empty names, names containing two dots in a row and names starting with a slash count as
        // missing, which keeps the lookup below the audio folder.
        if (name.find("..") != std::string::npos || name.empty() || name.front() == '/') return false;
        const fs::path audio = AssetPaths::GeneratedDir() / "audio";
        const std::string voices = "voices/";
        if (name.compare(0, voices.size(), voices) != 0)
            return fs::is_regular_file(audio / (name + ".wav"), ec);
        bool anyLanguage = false;
        for (auto it = fs::directory_iterator(audio / "voices", ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            // Loose files beside the language folders are skipped.
            if (!it->is_directory(ec)) continue;
            anyLanguage = true;
            // With folders en and fr, "voices/Welcome" needs both en/Welcome.wav and
            // fr/Welcome.wav; the first gap decides.
            if (!fs::is_regular_file(it->path() / (name.substr(voices.size()) + ".wav"), ec)) return false;
        }
        // Without a single language folder no voice exists.
        return anyLanguage;
    });
}

}  // namespace Engine
