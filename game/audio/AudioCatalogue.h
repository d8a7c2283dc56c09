#pragma once
// The one table from every AudioIdentifier to its clip and its type. Clip names are resolved by the engine's
// clip library under the generated audio folder; "voices/..." clips exist once per language.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/AudioIdentifier.h"
#include "game/audio/AudioType.h"

namespace Quillfin::Audio {

/// One row of the catalogue.
struct AudioClipInfo {
    AudioIdentifier identifier;
    const char* name;  // the identifier's own name, "GoodAnswer"
    AudioType type;
    const char* clip;  // "music/main", "effects/good-answer", "piano/do", "voices/GoodAnswer"
};

/// Every identifier but None, in number order.
const std::vector<AudioClipInfo>& AudioCatalogue();
/// The row of an identifier, or null (None and the unassigned numbers have none).
const AudioClipInfo* FindAudio(AudioIdentifier identifier);
/// The row whose clip name is `clip`, or null.
const AudioClipInfo* FindAudioByClip(std::string_view clip);
/// The row of the identifier named `name` ("Welcome"), or null.
const AudioClipInfo* FindAudioByName(std::string_view name);
/// "Music", "SoundEffect" or "Voice".
const char* AudioTypeName(AudioType type);

/// The language codes that have a string table (assets/strings/<code>.json), sorted.
std::vector<std::string> AudioLocales(const std::filesystem::path& assetsDir);
/// One line per identifier whose clip file is missing under `generatedDir`/audio, voices checked in every
/// locale: "audio: Welcome (Voice): no clip voices/fr/Welcome.wav". Empty when everything is there.
std::vector<std::string> MissingAudioClips(const std::filesystem::path& generatedDir,
                                           const std::vector<std::string>& locales);

}  // namespace Quillfin::Audio
