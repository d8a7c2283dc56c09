// The catalogue's numbers are stored in scene data, and every identifier must sound in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioCatalogue.h"
#include "tests/support/TempDir.h"

namespace Quillfin::Audio {
namespace {

// Checks the audio catalogue against fixed numbers, the string tables and the sound files on disk.
// The first test needs only the catalogue rows and their lookups. The second joins those rows with
// the locales found in the assets folder to check sentences and real clips, and the third builds a
// folder of dummy files with two gaps and compares the report. The two constant paths are all the
// tests share, so they can run in any order.
const std::filesystem::path kGenerated = MOSSARIA_GENERATED_DIR;
const std::filesystem::path kAssets = std::filesystem::path(MOSSARIA_SOURCE_DIR) / "assets";

// The cases mostly sit at the ends of runs, which fixes the room between them: A at 30 and Z at 55
// leave exactly 26 numbers, Zero at 56 and Nine at 65 leave 10.
TEST(AudioCatalogueTest, NumbersNamesAndTypesAreFixed) {
    struct Case {
        int number;
        const char* name;
        AudioType type;
    } cases[] = {
        {1, "Main", AudioType::Music},
        {2, "UI", AudioType::SoundEffect},
        {3, "BubbleExploding", AudioType::SoundEffect},
        {10, "TakePicture", AudioType::SoundEffect},
        {11, "Do", AudioType::SoundEffect},
        {15, "Sol", AudioType::SoundEffect},
        {16, "Welcome", AudioType::Voice},
        {18, "Quillfin", AudioType::Voice},
        {20, "PlayPianoMelody2", AudioType::Voice},
        {21, "Language", AudioType::Voice},
        {23, "Error", AudioType::Voice},
        {25, "Photo", AudioType::Voice},
        {27, "SettingsPopUp", AudioType::Voice},
        {29, "CleanTheSea", AudioType::Voice},
        {30, "A", AudioType::Voice},
        {55, "Z", AudioType::Voice},
        {56, "Zero", AudioType::Voice},
        {65, "Nine", AudioType::Voice},
        {66, "ProgressNone", AudioType::Voice},
        {69, "ProgressGold", AudioType::Voice},
        {70, "ChallengeEskimo1", AudioType::Voice},
        {73, "ChallengeUnicorn", AudioType::Voice},
        {74, "Blue", AudioType::Voice},
        {80, "Yellow", AudioType::Voice},
        {81, "Diamond", AudioType::Voice},
        {90, "Large", AudioType::Voice},
        {91, "Orange", AudioType::Voice},
        {102, "Brown", AudioType::Voice},
        {103, "ChallengeSkeleton", AudioType::Voice},
        {109, "HalloweenMouth", AudioType::Voice},
        {110, "CartoonLaugh", AudioType::SoundEffect},
        {111, "ChallengeChristmasTree", AudioType::Voice},
        {113, "ChallengeSanta", AudioType::Voice},
    };
    for (auto& c : cases) {
        const AudioClipInfo* row = FindAudio(static_cast<AudioIdentifier>(c.number));
        // Fatal, because the lines below dereference the row.
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_STREQ(row->name, c.name) << c.number;
        EXPECT_EQ(row->type, c.type) << c.name;
        // Compares pointers, so the lookups by name and by clip must return the very row found by
        // number, not an equal copy.
        EXPECT_EQ(FindAudioByName(c.name), row);
        EXPECT_EQ(FindAudioByClip(row->clip), row);
    }
    // None and the unassigned numbers have no clip; everything else from 1 to 113 has one, once.
    for (int unassigned : {0, 19, 24, 28, 114})
        EXPECT_EQ(FindAudio(static_cast<AudioIdentifier>(unassigned)), nullptr) << unassigned;
    std::set<std::string> names, clips;
    int previous = 0;
    for (auto& row : AudioCatalogue()) {
        // Starting from 0, a strict increase proves in one pass that rows are sorted, that no
        // number repeats and that None has no row.
        EXPECT_GT(static_cast<int>(row.identifier), previous);
        previous = static_cast<int>(row.identifier);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(clips.insert(row.clip).second) << row.clip;
    }
    // The numbers 1 to 113 less the gaps 19, 24 and 28 leave 110 rows.
    EXPECT_EQ(AudioCatalogue().size(), 110u);
}

TEST(AudioCatalogueTest, EveryIdentifierHasAClipInEveryLanguage) {
    const auto locales = AudioLocales(kAssets);
    for (const char* code : {"en", "fr", "es", "de"})
        EXPECT_NE(std::find(locales.begin(), locales.end(), code), locales.end()) << code;
    for (auto& line : MissingAudioClips(kGenerated, locales))
        ADD_FAILURE() << line;

    // Each voice has its sentence in every table, and each clip is a sound of a sensible length.
    for (auto& code : locales) {
        std::ifstream in(kAssets / "strings" / (code + ".json"));
        // With exceptions turned off, unreadable or malformed JSON gives a discarded value, which
        // the next line reports with its language.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << code;
        const auto& voices = doc["tables"]["Voices"];
        for (auto& row : AudioCatalogue())
            if (row.type == AudioType::Voice) {
                EXPECT_TRUE(voices.contains(row.name)) << code << ": " << row.name;
            }
    }
    // The first matching prefix wins, so music/main has to stand before music/. In the other order
    // a main clip of 30 seconds would pass the 20 second minimum instead of failing the 60 second
    // one.
    struct Range {
        std::string prefix;
        double min, max;  // seconds
    } ranges[] = {{"music/main", 60, 120},
                  {"music/", 20, 120},
                  {"piano/", 1.0, 3},
                  {"effects/", 0.05, 3},
                  {"voices/", 0.2, 8}};
    for (auto& row : AudioCatalogue()) {
        const std::string clip = row.clip;
        std::vector<std::filesystem::path> files;
        // A voice has one file per language: substr(7) drops "voices/" so the language folder can
        // go in between, turning voices/Welcome into audio/voices/en/Welcome.wav.
        if (row.type == AudioType::Voice)
            for (auto& code : locales)
                files.push_back(kGenerated / "audio" / "voices" / code / (clip.substr(7) + ".wav"));
        else
            files.push_back(kGenerated / "audio" / (clip + ".wav"));
        for (auto& file : files) {
            std::string error;
            auto loaded = Engine::AudioClip::LoadWav(file, error);
            if (!loaded) {
                ADD_FAILURE() << error;
                // Moves on to the next file, so one run reports every clip that fails to load.
                continue;
            }
            for (auto& r : ranges)
                if (clip.starts_with(r.prefix)) {
                    EXPECT_GE(loaded->Length(), r.min) << file;
                    EXPECT_LE(loaded->Length(), r.max) << file;
                    break;
                }
            // Every 16th sample is plenty to tell a sound from silence, and keeps this quick unoptimised.
            int peak = 0;
            const auto& samples = loaded->Samples();
            for (std::size_t i = 0; i < samples.size(); i += 16)
                peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            // A clip without samples leaves the peak at 0 and fails here too.
            EXPECT_GT(peak, 3000) << file << " is (nearly) silent";
        }
    }
}

// One-byte files are enough because the report looks for presence, not for playable sound.
TEST(AudioCatalogueTest, MissingClipsAreNamedPerLanguage) {
    const MossariaTest::TempDir temp("mossaria-audio-catalogue");
    const std::filesystem::path dir = temp.Path();
    for (auto& row : AudioCatalogue()) {
        const std::string clip = row.clip;
        for (const char* code : {"en", "fr"}) {
            // First gap: a voice missing in French only, so its problem line must name the fr
            // folder.
            if (row.identifier == AudioIdentifier::Welcome && std::string(code) == "fr") continue;
            const auto file = row.type == AudioType::Voice
                                  ? dir / "audio" / "voices" / code / (clip.substr(7) + ".wav")
                                  : dir / "audio" / (clip + ".wav");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
    }
    // Second gap, made after the loop because each language pass writes the shared clips again. It
    // is expected once, not once per language.
    std::filesystem::remove(dir / "audio" / "piano" / "mi.wav");
    const auto problems = MissingAudioClips(dir, {"en", "fr"});
    // Fatal, since both entries are indexed next.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "audio: Mi (SoundEffect): no clip piano/mi.wav");
    EXPECT_EQ(problems[1], "audio: Welcome (Voice): no clip voices/fr/Welcome.wav");
}

}  // namespace
}  // namespace Quillfin::Audio
