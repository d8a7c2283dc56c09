// The command line: good options, and every malformed one refused with a message.
#include <gtest/gtest.h>

#include "app/Options.h"

using namespace Mossaria;

namespace {

TEST(OptionsTest, ReadsValuesInBothSpellings) {
    auto r = ParseOptions({"--headless", "--frames", "90", "--seconds=2.5", "--seed", "7", "--profile",
                           "/tmp/p", "--autoplay=all"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 90);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.profileDir, "/tmp/p");
    EXPECT_EQ(r.options.autoplay, "all");
}

TEST(OptionsTest, RefusesMalformedOptions) {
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

TEST(OptionsTest, SizeTakesWidthByHeightWithinScreenSizes) {
    auto r = ParseOptions({"--size", "1024x768"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.size, (ScreenSize{1024, 768}));
    EXPECT_EQ(ParseOptions({"--size=2560x1080"}).options.size, (ScreenSize{2560, 1080}));
    EXPECT_FALSE(ParseOptions({"--headless"}).options.size);
    for (const char* bad : {"1024", "1024x", "x768", "1024X768", "-1024x768", "1024x768x2", "0x0", "100x100",
                            "99999x1080", "1024 x768", ""}) {
        auto e = ParseOptions({"--size", bad});
        EXPECT_NE(e.error.find("--size"), std::string::npos) << bad;
    }
}

// The desktop entry hands a clicked link over as the only argument (Exec=mossaria %u).
TEST(OptionsTest, ALinkAloneIsTheLaunchLink) {
    auto r = ParseOptions({"quillfingames://quillfinmossaria?DecorateTheTree"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.url, "quillfingames://quillfinmossaria?DecorateTheTree");
    EXPECT_EQ(ParseOptions({}).options.url, "");
}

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
        EXPECT_NE(r.error.find(scene), std::string::npos) << scene << ": " << r.error;
    }
}

}  // namespace
