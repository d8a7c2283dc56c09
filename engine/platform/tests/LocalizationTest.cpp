// The localisation service: lookups with the English fallback, smart strings, start-up language and events.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

// Most tests here use a Localization filled in memory with English, French and German; the last
// one loads JSON files from a folder instead. A lookup goes to the selected language first and
// then to English, and smart strings fill named variables into the text found. The remaining tests
// cover which language is chosen at start-up, when the change event is raised and how the system
// language is read from the environment. Only English holds every entry, which makes the fallback
// visible.
LocaleTables Make(std::string code, std::string name, StringTables tables) {
    return {std::move(code), std::move(name), std::move(tables)};
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        loc.AddLocale(Make("en", "English",
                           {{"UI", {{"hello", "Hello {name}!"}, {"only-en", "English only"}}},
                            {"General", {{"full-game-name", "Mossaria"}}}}));
        loc.AddLocale(Make("fr", "Français", {{"UI", {{"hello", "Bonjour {name} !"}}}}));
        loc.AddLocale(Make("de", "Deutsch", {{"UI", {{"hello", "Hallo {name}!"}}}}));
        // French is the stored choice and no system language is given, so each test begins in
        // French.
        loc.SelectStartupLocale("fr", "");
    }
    Localization loc;
};

TEST_F(LocalizationTest, LooksUpTheSelectedLanguageThenEnglish) {
    EXPECT_EQ(loc.GetLocalizedString("UI", "hello"), "Bonjour {name} !");
    EXPECT_EQ(loc.GetLocalizedString("UI", "only-en"), "English only");
    // French has no General table at all, so the fallback covers whole tables as well as single
    // entries.
    EXPECT_EQ(loc.GetLocalizedString("General", "full-game-name"), "Mossaria");
    EXPECT_EQ(loc.GetLocalizedString("UI", "missing"), std::nullopt);
    EXPECT_EQ(loc.GetLocalizedString("NoSuchTable", "hello"), std::nullopt);
}

TEST_F(LocalizationTest, SmartStringsFillVariables) {
    EXPECT_EQ(loc.GetLocalizedSmartString("UI", "hello"), "Bonjour {name} !");  // never set: visible gap
    // An empty value counts as set. The placeholder vanishes and the spaces on both sides of it
    // stay.
    loc.SetVariable("name", "");
    EXPECT_EQ(loc.GetLocalizedSmartString("UI", "hello"), "Bonjour  !");
    loc.SetVariable("name", ", Léa");
    EXPECT_EQ(loc.GetLocalizedSmartString("UI", "hello"), "Bonjour , Léa !");
    // Variables passed with the call win over the stored ", Léa".
    EXPECT_EQ(loc.GetLocalizedSmartString("UI", "hello", {{"name", "Tom"}}), "Bonjour Tom !");
    EXPECT_EQ(loc.GetLocalizedSmartString("UI", "missing"), std::nullopt);

    const auto vars = [](const std::string& n) -> std::optional<std::string> {
        if (n == "a") return "1";
        return std::nullopt;
    };
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"{a}{a}", "11"},     {"{{a}}", "{a}"}, {"{a", "{a"}, {"a}", "a}"},
        {"{b} {a}", "{b} 1"}, {"}}{{", "}{"},   {"{}", "{}"}, {"", ""},
    };
    // Doubled braces stand for literal ones, so "{{a}}" gives "{a}" without a lookup. Unknown
    // names and unpaired braces stay as written.
    for (const auto& c : cases)
        EXPECT_EQ(Localization::FormatSmartString(c.in, vars), c.out) << c.in;
}

TEST_F(LocalizationTest, SelectingALanguageRaisesTheEventOnlyOnAChange) {
    int raised = 0;
    loc.selectedLocaleChanged.push_back([&] { ++raised; });
    // Choosing the current language again succeeds but raises nothing. An unknown code fails and
    // leaves the selection alone.
    EXPECT_TRUE(loc.SelectLocale("fr"));
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(loc.SelectLocale("xx"));
    EXPECT_EQ(loc.SelectedLocale().code, "fr");
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(loc.SelectLocale("de"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(loc.SelectedLocale(), (Locale{"de", "Deutsch"}));
    EXPECT_EQ(loc.GetLocalizedString("UI", "hello"), "Hallo {name}!");
    // German was added after French yet comes before it, so the list does not follow the order of
    // adding.
    const std::vector<Locale> expected = {{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}};
    EXPECT_EQ(loc.AvailableLocales(), expected);
}

TEST_F(LocalizationTest, StartupLanguageIsStoredThenSystemThenEnglish) {
    const struct {
        const char* stored;
        const char* system;
        const char* expected;
    } cases[] = {
        {"de", "fr", "de"}, {"xx", "fr", "fr"}, {"", "fr", "fr"}, {"", "", "en"}, {"xx", "pt", "en"},
    };
    // A code that is not loaded is passed over: "xx" with "fr" gives French, and "xx" with "pt"
    // ends at English.
    for (const auto& c : cases) {
        loc.SelectStartupLocale(c.stored, c.system);
        EXPECT_EQ(loc.SelectedLocale().code, c.expected) << c.stored << "/" << c.system;
    }
}

TEST(LocalizationSystemTest, SystemCodeComesFromTheEnvironment) {
    const struct {
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, "fr_FR.UTF-8", "fr"}, {"de_DE", "fr_FR.UTF-8", "de"}, {nullptr, "C.UTF-8", ""},
        {nullptr, "es", "es"},          {"", "es_ES@euro", "es"},       {nullptr, nullptr, ""},
    };
    const char* savedAll = std::getenv("LC_ALL");
    const char* savedMsg = std::getenv("LC_MESSAGES");
    const char* savedLang = std::getenv("LANG");
    // Copied before the first change, because setenv and unsetenv may invalidate what getenv
    // returned. Afterwards the pointers serve only to tell set from unset.
    const std::string all = savedAll ? savedAll : "", msg = savedMsg ? savedMsg : "",
                      lang = savedLang ? savedLang : "";
    ::unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        // A null pointer removes the variable, while "" sets it to empty. An empty LC_ALL is
        // passed over, so "es_ES@euro" in LANG gives "es".
        c.lcAll ? ::setenv("LC_ALL", c.lcAll, 1) : ::unsetenv("LC_ALL");
        c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
        EXPECT_EQ(Localization::SystemLocaleCode(), c.expected);
    }
    savedAll ? ::setenv("LC_ALL", all.c_str(), 1) : ::unsetenv("LC_ALL");
    savedMsg ? ::setenv("LC_MESSAGES", msg.c_str(), 1) : ::unsetenv("LC_MESSAGES");
    savedLang ? ::setenv("LANG", lang.c_str(), 1) : ::unsetenv("LANG");
}

TEST(LocalizationLoadTest, InitializeReadsFilesAndSkipsBrokenOnes) {
    TempDir dir;
    std::ofstream(dir / "en.json") << R"({"code":"en","name":"English","tables":{"UI":{"a":"A"}}})";
    std::ofstream(dir / "es.json") << R"({"code":"es","name":"Español","tables":{"UI":{"a":"A es"}}})";
    // A number where a text belongs makes the whole French file be skipped.
    std::ofstream(dir / "fr.json") << R"({"code":"fr","name":"Français","tables":{"UI":{"a":3}}})";
    std::ofstream(dir / "de.json") << R"({"code":"fr","name":"Deutsch","tables":{}})";  // code mismatch
    PreferenceStore store;
    // Stored before Initialize, which reads it to choose the start-up language.
    store.SetString(Localization::kSelectedLocaleKey, "es");
    Localization loc;
    EXPECT_FALSE(loc.IsReady());
    loc.Initialize(dir.Path(), &store);
    EXPECT_TRUE(loc.IsReady());
    // The two bad files are left out without stopping the good ones from loading.
    const std::vector<Locale> expected = {{"en", "English"}, {"es", "Español"}};
    EXPECT_EQ(loc.AvailableLocales(), expected);
    EXPECT_EQ(loc.GetLocalizedString("UI", "a"), "A es");
}

}  // namespace
