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
        {"--frobnicate"},      {"--frames"},         {"--frames", "-3"},  {"--frames", "12x"},
        {"--seconds", "soon"}, {"--seconds", "nan"}, {"--seed", "-1"},    {"--headless=yes"},
        {"--profile", ""},     {"positional"},       {"--monkey", "1e9"},
    };
    for (const auto& args : bad) {
        auto r = ParseOptions(args);
        EXPECT_NE(r.error, "") << args.front();
    }
}

}  // namespace
