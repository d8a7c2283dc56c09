/*
 * Registers one checker for string tables that holds each parsed table against the audio catalogue
 * and the generated clips. The file's stem serves as the language code, and two passes append to
 * the same problem list: voices without a sentence, then clips missing on disk.
 */
#include "game/audio/AudioCatalogueCheck.h"

#include <filesystem>

#include "engine/core/AssetPaths.h"
#include "engine/scene/AssetCheck.h"
#include "game/audio/AudioCatalogue.h"

namespace Quillfin::Audio {

void AddAudioCatalogueCheck() {
    Engine::AssetCheck::AddChecker("strings", [](const std::string& file, const nlohmann::json& document,
                                                 Engine::AssetProblems& problems) {
        const std::string code = std::filesystem::path(file).stem().string();
        const auto tables = document.find("tables");
        // Stays null when "tables" or "Voices" is absent or not an object; each voice row is then
        // reported as lacking its sentence.
        const nlohmann::json* voices = nullptr;
        if (tables != document.end() && tables->is_object()) {
            auto it = tables->find("Voices");
            if (it != tables->end() && it->is_object()) voices = &*it;
        }
        for (auto& row : AudioCatalogue()) {
            if (row.type != AudioType::Voice) continue;
            if (!voices || !voices->contains(row.name))
                problems.push_back(
                    {file, {}, {}, std::string("Voices.") + row.name, "no sentence for this voice"});
        }
        const bool english = code == "en";
        for (auto& line : MissingAudioClips(Engine::AssetPaths::GeneratedDir(), {code})) {
            // The type is read back from the message text, so this depends on the "(Voice)"
            // wording that MissingAudioClips writes.
            const bool voice = line.find("(Voice)") != std::string::npos;
            // Clips that are the same in every language are reported once, with the English table.
            if (voice || english)
                problems.push_back({file, {}, {}, {}, line + " (build the project to make it)"});
        }
    });
}

}  // namespace Quillfin::Audio
