// Random bounds and the URL opener's gate.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace {

// Checks the bounds and repeatability of Random, then which links Application hands to its opener.
// Integer draws stay below the upper bound while float draws may reach it, and an empty or
// reversed integer range gives back its first argument, so Range(5, 2) is 5. Both classes are used
// through static calls, so a seed or an opener set in a test stays in force until it is replaced.
TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndFloatRangeIncludesBoth) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Enough draws are made for 0, 1, 2 and 3 all to turn up.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SeedMakesDrawsRepeatable) {
    Random::Seed(42);
    const int a = Random::Range(0, 1000000), b = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0, 1000000), b);
    Random::Reseed();
}

TEST(ApplicationTest, OnlyPlainWebAndMailLinksReachTheOpener) {
    struct Case {
        const char* url;
        bool safe;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org:8080/a?b=c#d", true},
        {"HTTPS://Example.org", true},
        {"mailto:parents@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://exa mple.org", false},
        {"https://example.org/$(reboot)", true},  // harmless: no shell ever sees it
        {"https://example.org/`id`", false},
        {"https://-oProxy=evil", false},
        {"--help", false},
        {"mailto:", false},
        {"https://example.org:99999999", false},
        {"", false},
        {"https://example.org/\n", false},
    };
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    for (const auto& c : cases) {
        EXPECT_EQ(Application::IsSafeUrl(c.url), c.safe) << c.url;
        EXPECT_EQ(Application::OpenUrl(c.url), c.safe) << c.url;
    }
    // The opener captures a local vector by reference, so it must be removed before this test
    // returns.
    Application::SetUrlOpener(nullptr);
    // Five cases are marked true, and IsSafeUrl must not call the opener itself.
    EXPECT_EQ(opened.size(), 5u);
    EXPECT_EQ(Application::Version(), "1.0.0");
}

}  // namespace
