// Reading WAV files (any broken one is a clear message, never a crash) and finding clips by name.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/HeldBytes.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// A WAVE file: a 16-byte fmt chunk and a data chunk, with each field open to spoiling.
struct Wav {
    // The tests fill these with designated initializers, which C++20 wants in declaration order,
    // so moving a field breaks the cases below. The defaults make a valid mono 16-bit PCM file;
    // tag 3 means float samples.
    int tag = 1, channels = 1, rate = 8000, bits = 16;
    std::vector<std::uint8_t> data;
    // A negative value writes the true size of `data`. From 0 up, the number is written as it
    // stands while the bytes stay the same, so 1000 over 4 bytes declares more than the file
    // holds.
    std::int64_t dataSizeOverride = -1;
    bool withFmt = true, withData = true;
    bool junkFirst = false;

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> b;
        // Writes the low `n` bytes of `v`, lowest first, as RIFF numbers are stored: put(16, 4)
        // gives 16, 0, 0, 0.
        auto put = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto tag4 = [&](const char* t) { b.insert(b.end(), t, t + 4); };
        tag4("RIFF");
        // The RIFF size stays 0 even in the good files, so the passing cases also show that the
        // reader does not depend on it.
        put(0, 4);
        tag4("WAVE");
        if (junkFirst) {
            // The size says 3 but four bytes follow, because RIFF chunks are padded to an even
            // length. A reader that skipped just 3 would look for "fmt " one byte too early.
            tag4("LIST");
            put(3, 4);
            b.insert(b.end(), {1, 2, 3, 0});  // odd size, padded
        }
        if (withFmt) {
            tag4("fmt ");
            put(16, 4);
            put(static_cast<std::uint32_t>(tag), 2);
            put(static_cast<std::uint32_t>(channels), 2);
            put(static_cast<std::uint32_t>(rate), 4);
            // Bytes per second, then bytes per frame: 16-bit stereo at 8000 gives 32000 and 4.
            // Both follow from the other fields, so a spoiled field spoils them too.
            put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
            put(static_cast<std::uint32_t>(channels * bits / 8), 2);
            put(static_cast<std::uint32_t>(bits), 2);
        }
        if (withData) {
            tag4("data");
            put(static_cast<std::uint32_t>(dataSizeOverride >= 0 ? dataSizeOverride
                                                                 : std::int64_t(data.size())),
                4);
            b.insert(b.end(), data.begin(), data.end());
        }
        return b;
    }
};

TEST(AudioClipTest, ReadsEveryEncodingTheBuildOrAToolMightWrite) {
    struct Case {
        const char* what;
        Wav wav;
        std::vector<std::int16_t> samples;
        int channels;
    };
    float half = 0.5f;
    std::uint8_t halfBytes[4];
    // Copies the float's bytes in the machine's own order, which matches the file's on a
    // little-endian machine.
    std::memcpy(halfBytes, &half, 4);
    // Samples come out as 16-bit values. 8-bit data is unsigned around 128, so 192 becomes (192 -
    // 128) << 8 = 16384. The wider integers keep their top 16 bits: FF 34 12 is 0x1234FF and gives
    // 0x1234. Float 0.5 gives 16384, half of 32768.
    Case cases[] = {
        {"16-bit mono", {.data = {0x00, 0x40, 0x00, 0xC0}}, {0x4000, -0x4000}, 1},
        {"8-bit stereo", {.channels = 2, .bits = 8, .data = {128, 192}}, {0, 64 << 8}, 2},
        {"24-bit", {.bits = 24, .data = {0xFF, 0x34, 0x12}}, {0x1234}, 1},
        {"32-bit", {.bits = 32, .data = {0, 0, 0x34, 0x12}}, {0x1234}, 1},
        {"float",
         {.tag = 3, .bits = 32, .data = {halfBytes[0], halfBytes[1], halfBytes[2], halfBytes[3]}},
         {16384},
         1},
        {"four channels keep the first two", {.channels = 4, .data = {1, 0, 2, 0, 3, 0, 4, 0}}, {1, 2}, 2},
        {"chunk before fmt", {.data = {5, 0}, .junkFirst = true}, {5}, 1},
        {"data size past the end", {.data = {7, 0, 8, 0}, .dataSizeOverride = 1000}, {7, 8}, 1},
        {"half a frame at the end", {.data = {9, 0, 1}}, {9}, 1},
    };
    for (auto& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWavBytes(c.wav.Bytes(), "t.wav", error);
        // An assert rather than an expect, since the lines below dereference the clip.
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->Samples(), c.samples) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        EXPECT_EQ(clip->SampleRate(), 8000) << c.what;
    }
    std::string error;
    // 16000 bytes are 8000 mono 16-bit frames, one second at 8000 per second.
    auto second = AudioClip::FromWavBytes(Wav{.rate = 8000, .data = std::vector<std::uint8_t>(16000)}.Bytes(),
                                          "s", error);
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->Length(), 1.0);
}

TEST(AudioClipTest, BrokenFilesAreRefusedWithTheReason) {
    // Messages are compared whole, including the name passed in. Most of these files have an empty
    // data chunk as well, yet the message expected is the one about the spoiled header field. Zero
    // channels counts as having no fmt chunk.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "broken.wav: not a RIFF WAVE file"},
        {"not wave",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
         "broken.wav: not a RIFF WAVE file"},
        {"no fmt", Wav{.withFmt = false}.Bytes(), "broken.wav: no fmt chunk"},
        {"no data", Wav{.withData = false}.Bytes(), "broken.wav: no data chunk"},
        {"compressed", Wav{.tag = 2}.Bytes(), "broken.wav: unsupported encoding 2 (PCM or float only)"},
        {"12-bit", Wav{.bits = 12}.Bytes(), "broken.wav: unsupported sample size of 12 bits"},
        {"no channels", Wav{.channels = 0}.Bytes(), "broken.wav: no fmt chunk"},
        {"zero rate", Wav{.rate = 0}.Bytes(), "broken.wav: implausible sample rate 0"},
        {"float of 64 bits", Wav{.tag = 3, .bits = 64}.Bytes(),
         "broken.wav: unsupported float sample size of 64 bits"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWavBytes(c.bytes, "broken.wav", error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
    // Every truncation of a good file is refused or read, never a crash.
    const auto good = Wav{.channels = 2, .data = std::vector<std::uint8_t>(64, 3), .junkFirst = true}.Bytes();
    // The good file is 120 bytes: 12 of RIFF header, 12 of padded LIST, 24 of fmt, 8 of data
    // header and 64 of samples. The cuts therefore fall inside each chunk header and body. The
    // result is ignored, because a cut among the samples may still be readable.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        AudioClip::FromWavBytes(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)),
                                "cut", error);
    }
}

// Points the shared asset directory at a temporary one holding a few small files, and puts the old
// one back afterwards so that later tests are not affected.
class AudioClipLibraryTest : public ::testing::Test {
protected:
    // The lengths differ so that a test can tell which file was read: at 8000 frames per second
    // they last 0.1, 0.2, 0.3 and 0.5 seconds.
    AudioClipLibraryTest() : _saved(AssetPaths::GeneratedDir()), dir(_temp.Path()) {
        AssetPaths::SetGeneratedDir(dir);
        Write("effects/pop", 800);
        Write("voices/en/Hello", 1600);
        Write("voices/fr/Hello", 2400);
        Write("voices/en/OnlyEnglish", 4000);
        std::filesystem::create_directories(dir / "audio" / "music");
        std::ofstream(dir / "audio" / "music" / "broken.wav") << "not a sound";
    }
    ~AudioClipLibraryTest() override { AssetPaths::SetGeneratedDir(_saved); }
    // Writes a mono 16-bit file of `frames` frames, two bytes each, so 800 frames hold 1600 bytes
    // of samples.
    void Write(const std::string& name, int frames) {
        const auto path = dir / "audio" / (name + ".wav");
        // An ofstream does not create directories, so the parent has to exist before the file is
        // opened.
        std::filesystem::create_directories(path.parent_path());
        const auto bytes =
            Wav{.data = std::vector<std::uint8_t>(static_cast<std::size_t>(frames) * 2, 1)}.Bytes();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    // Members are built in declaration order, whatever the constructor's list says. This one must
    // stay above `dir`, which is set from its path.
    MossariaTest::TempDir _temp{"mossaria-clip-library"};
    std::filesystem::path _saved;

protected:
    std::filesystem::path dir;
};

TEST_F(AudioClipLibraryTest, VoicesFollowTheLanguageAndFallBackToEnglish) {
    AudioClipLibrary library;
    auto pop = library.Get("effects/pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Name(), "effects/pop");
    EXPECT_DOUBLE_EQ(pop->Length(), 0.1);
    EXPECT_EQ(library.Get("effects/pop"), pop);  // loaded once

    // With no locale provider set, the name resolves to the English file of 0.2 seconds.
    EXPECT_DOUBLE_EQ(library.Get("voices/Hello")->Length(), 0.2);
    std::string language = "fr";
    // The lambda captures `language` by reference, so assigning to it later changes what the
    // library sees without setting the provider again.
    library.SetLocaleProvider([&] { return language; });
    EXPECT_DOUBLE_EQ(library.Get("voices/Hello")->Length(), 0.3);
    // There is no French file of this name, so the English one of 0.5 seconds answers.
    EXPECT_DOUBLE_EQ(library.Get("voices/OnlyEnglish")->Length(), 0.5);
    // A language code that is not a plain name never reaches the file system.
    language = "../en";
    EXPECT_EQ(library.Locale(), "en");
}

TEST_F(AudioClipLibraryTest, MissingBrokenAndEscapingNamesGiveNoClip) {
    AudioClipLibrary library;
    // The first two are a missing file and one that does not parse; the rest are refused as names.
    // "effects//pop" shows the difference, since a file system would usually resolve it to the
    // existing pop.wav.
    for (const char* name : {"effects/none", "music/broken", "", "/etc/passwd", "../outside",
                             "effects/../../x", "voices/..", "a\\b", "effects//pop"})
        EXPECT_FALSE(library.Get(name)) << name;
}

// Clips no source holds are kept only within the idle budget, least recently asked for going first; a clip a
// source still holds is never dropped, and the engine's count follows every clip made and freed.
TEST_F(AudioClipLibraryTest, IdleClipsStayWithinTheBudgetAndHeldOnesStay) {
    // The count is shared by the whole process, so the test compares against its starting value
    // instead of zero.
    const std::int64_t before = HeldBytes::Of(Held::AudioClips);
    {
        AudioClipLibrary library;
        library.SetIdleBudget(3000);  // bytes: pop (1600) fits idle, Hello (3200) does not
        auto pop = library.Get("effects/pop");
        // The returned pointer is dropped at once, so Hello is idle from here on. It still counts
        // in Bytes() although its 3200 bytes exceed the budget, because the trimming waits for the
        // next load.
        ASSERT_TRUE(library.Get("voices/Hello"));
        EXPECT_EQ(library.Bytes(), 1600 + 3200);
        EXPECT_EQ(HeldBytes::Of(Held::AudioClips) - before, 1600 + 3200);
        // Loading OnlyEnglish (8000) makes room first: Hello goes (idle, over the budget), pop stays (held).
        auto only = library.Get("voices/OnlyEnglish");
        EXPECT_EQ(library.Bytes(), 1600 + 8000);
        // Besides checking that the held clip survived, this makes pop more recently asked for
        // than OnlyEnglish, which decides the order of dropping below.
        EXPECT_EQ(library.Get("effects/pop"), pop);
        // Once nothing holds them, the next load trims the idle ones to the budget, least recently asked
        // first: OnlyEnglish goes, pop (asked for since) stays.
        pop.reset();
        only.reset();
        // The idle clips add up to 9600 bytes. Dropping OnlyEnglish leaves 1600, within 3000, so
        // pop stays and Hello is loaded beside it.
        ASSERT_TRUE(library.Get("voices/Hello"));
        EXPECT_EQ(library.Bytes(), 1600 + 3200);
        // Changing the budget trims at once, without waiting for a load.
        library.SetIdleBudget(0);
        EXPECT_EQ(library.Bytes(), 0);
        // A dropped clip is read again when asked for.
        EXPECT_DOUBLE_EQ(library.Get("effects/pop")->Length(), 0.1);
    }
    // Checked after the inner block, when the library and the clip pointers are gone.
    EXPECT_EQ(HeldBytes::Of(Held::AudioClips), before);
}

}  // namespace
}  // namespace Engine
