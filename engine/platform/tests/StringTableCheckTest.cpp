// The check of assets/strings/: the shipped tables pass, and each kind of mistake is named with its file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/platform/StringTableCheck.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

// extraUi is pasted in right after the "hello" entry, so it must bring its own leading comma, as
// in ,"only-en":"x". Left empty, the table holds just that entry.
std::string Tables(const std::string& code, const std::string& extraUi = "") {
    return R"({"code":")" + code + R"(","name":"N","tables":{"General":{"full-game-name":"Mossaria"},)" +
           R"("UI":{"hello":"Hi {name}")" + extraUi + R"(},"Challenges":{},"LoadingScreen":{}}})";
}

// The file name must match exactly, while the message need only contain the given words, so its
// wording may change around them.
bool Mentions(const std::vector<StringTableProblem>& problems, const std::string& file,
              const std::string& what) {
    for (const auto& p : problems)
        if (p.file == file && p.what.find(what) != std::string::npos) return true;
    return false;
}

TEST(StringTableCheckTest, ShippedTablesPass) {
    const auto problems = CheckStringTables(AssetPaths::AssetsDir() / "strings");
    // One failure is added for each problem, so a single run lists them all.
    for (const auto& p : problems)
        ADD_FAILURE() << p.Line();
}

TEST(StringTableCheckTest, EachMistakeIsNamedWithItsFile) {
    TempDir dir;
    // The other languages are held against this table: "only-en" exists here, so es.json is
    // reported for lacking it.
    std::ofstream(dir / "en.json") << Tables("en", R"(,"only-en":"x")");
    std::ofstream(dir / "fr.json") << Tables("fr", R"(,"only-en":"")");  // empty text
    std::ofstream(dir / "es.json") << Tables("es");                      // lacks an entry
    std::ofstream(dir / "de.json")
        << R"({"code":"de","name":"Deutsch","tables":{"General":{"full-game-name":"Mossaria"},)"
           R"("UI":{"hello":"Hallo {nom}","only-en":"x"},"LoadingScreen":{}}})";  // wrong variable, no
                                                                                  // Challenges
    std::ofstream(dir / "it.json") << "{not json";
    const auto problems = CheckStringTables(dir.Path());
    EXPECT_TRUE(Mentions(problems, "es.json", "\"only-en\" is missing"));
    EXPECT_TRUE(Mentions(problems, "fr.json", "\"only-en\" is empty"));
    EXPECT_TRUE(Mentions(problems, "de.json", "{nom}"));
    EXPECT_TRUE(Mentions(problems, "de.json", "\"Challenges\" is missing"));
    EXPECT_TRUE(Mentions(problems, "it.json", "not valid JSON"));
    // The exact count rules out extra reports: one each for es, fr and it, and two for de. The
    // unparsable it.json yields just its syntax error, not a missing entry for each text.
    EXPECT_EQ(problems.size(), 5u);

    // A deleted language is reported too, so the check does not merely go through the files it
    // finds.
    std::filesystem::remove(dir / "de.json");
    EXPECT_TRUE(Mentions(CheckStringTables(dir.Path()), "de.json", "missing"));
}

}  // namespace
