// The command line: good options, and every malformed one refused with a message.
#include <gtest/gtest.h>

#include "app/Options.h"

using namespace Mossaria;

namespace {

// These tests hand argument lists to ParseOptions and look at the two halves of its result: an
// empty error with the options filled in, or an error message. They cover both ways of giving a
// value, malformed input, a launch link and the names that --start takes.
TEST(OptionsTest, ReadsValuesInBothSpellings) {
    auto r = ParseOptions({"--headless", "--frames", "90", "--seconds=2.5", "--seed", "7", "--profile",
                           "/tmp/p", "--autoplay=all"});
    // Stops the test on a refusal, before the optional seconds value is dereferenced below.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 90);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.profileDir, "/tmp/p");
    EXPECT_EQ(r.options.autoplay, "all");
}

TEST(OptionsTest, RefusesMalformedOptions) {
    // Each list must hold at least one argument, since its first one labels a failure. Among the
    // cases are a number with trailing letters, a value given to a plain flag, an empty path, a
    // link of another scheme and two links at once.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--seconds", "soon"},
        {"--seconds", "nan"},
        {"--seed", "-1"},
        {"--headless=yes"},
        {"--profile", ""},
        {"positional"},
        {"--monkey", "1e9"},
        {"https://quillfingames.example"},
        {"quillfingames://a", "quillfingames://b"},
    };
    for (const auto& args : bad) {
        auto r = ParseOptions(args);
        EXPECT_NE(r.error, "") << args.front();
    }
}

// The desktop entry hands a clicked link over as the only argument (Exec=mossaria %u).
TEST(OptionsTest, ALinkAloneIsTheLaunchLink) {
    auto r = ParseOptions({"quillfingames://quillfinmossaria?DecorateTheTree"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.url, "quillfingames://quillfinmossaria?DecorateTheTree");
    EXPECT_EQ(ParseOptions({}).options.url, "");
}

// A name has to match exactly: "PlayPianoMelody4" is taken but "PlayPianoMelody" is not, and a
// lower-case first letter or a trailing space is enough for a refusal.
TEST(OptionsTest, StartTakesOnlyAGameOfTheCatalogue) {
    for (const char* game : {"TheRightShape", "PlayPianoMelody4", "DrawAPumpkin", "PhotoDemo"}) {
        auto r = ParseOptions({"--start", game});
        EXPECT_EQ(r.error, "") << game;
        EXPECT_EQ(r.options.start, game);
    }
    // The parents' area, the loading scene, menus, the wardrobe and unknown names are not games.
    for (const char* scene : {"Help", "Loading", "MainMenu", "NumbersMenu", "Wardrobe", "GamePlaceholder",
                              "PlayPianoMelody", "NoSuchScene", "theRightShape", "TheRightShape "}) {
        auto r = ParseOptions({std::string("--start=") + scene});
        EXPECT_NE(r.error.find("--start"), std::string::npos) << scene << ": " << r.error;
        EXPECT_NE(r.error.find("game id"), std::string::npos) << scene << ": " << r.error;
        // The message has to repeat the name as it was given, so whoever typed it can see what was
        // wrong.
        EXPECT_NE(r.error.find(scene), std::string::npos) << scene << ": " << r.error;
    }
}

}  // namespace
