// The asset check on broken files: each gets a useful line, none crashes the check, the loader or a copy.
#include <gtest/gtest.h>

#include "engine/scene/AssetCheck.h"
#include "engine/scene/SceneFuzzEntry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/tests/SceneTestSupport.h"
#include "engine/scene/tests/TestComponents.h"

using namespace Engine;
using namespace SceneTest;

namespace {

// Inserts the text as it stands, so callers can pass several objects separated by commas,
// something that is no object, or nothing at all for an empty list.
std::string Scene(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}

// Puts one problem on each line. An empty result means a report without problems, which lets tests
// compare against "" or against the full expected text.
std::string Lines(const AssetCheckReport& r) {
    std::string out;
    for (auto& p : r.problems)
        out += p.Line() + "\n";
    return out;
}

class BrokenFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetCheck::Reset();
        RegisterTestComponents(registry);
        // The registry is a fixture member, so each test fills its own. It is made current for
        // code that looks it up through ComponentRegistry::Current() instead of being handed it.
        registry.MakeCurrent();
    }
    // Tests below add checkers that capture their locals by reference, so such checkers must not
    // stay behind once the test has returned.
    void TearDown() override { AssetCheck::Reset(); }
    ComponentRegistry registry;
};

// A report line reads file, object, component, field, message, with "-" for a part that does not
// apply. An object shows as its name with its id in brackets, so "A[1]: Fish: _speed" is field
// _speed of the Fish on object A with id 1.
TEST_F(BrokenFilesTest, EachBrokenFileGetsItsLine) {
    struct Case {
        const char* file;
        std::string text;
        const char* line;  // expected somewhere in the report, whole or its beginning
    };
    // Opens an object and stops right before the value of "fields". A case puts "{" in front, adds
    // that value and closes component, list and object with "}]}".
    const std::string fishA = R"("id": 1, "name": "A", "components": [{"type": "Fish", "fields": )";
    // The cases move from the document as a whole to single objects, component fields, references,
    // object keys, template files and other asset folders. Where there is no name to show, the
    // position counted from 1 stands in, as in "object 1" or "component 1"; an object without a
    // usable id appears by name alone. In the cycle of two, the line goes to B, the later object,
    // and A keeps its parent. Loop.json fails because its name is still in the loader's set of
    // files being built when it asks for itself.
    const Case cases[] = {
        {"scenes/Bad.json", R"({"objects": [{"id": 1, "name": "A")",
         "scenes/Bad.json: -: -: -: not valid JSON: "},
        {"scenes/Bad.json", "[1, 2]", "scenes/Bad.json: -: -: -: expected a JSON object, found array"},
        {"scenes/Bad.json", R"({"objects": 5})",
         "scenes/Bad.json: -: -: -: expected a list of objects under"},
        {"scenes/Bad.json", R"({"objects": [], "camera": 1})",
         "scenes/Bad.json: -: -: -: unknown key \"camera\""},
        {"scenes/Bad.json", Scene("5"), "scenes/Bad.json: object 1: -: -: expected an object, found number"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_speed": "fast"}}]})"),
         "scenes/Bad.json: A[1]: Fish: _speed: expected a number, found string"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_sped": 1}}]})"),
         "scenes/Bad.json: A[1]: Fish: _sped: unknown field"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"eaten": 3}}]})"),
         "scenes/Bad.json: A[1]: Fish: eaten: runtime state, set by the game and never by a file"},
        {"scenes/Bad.json", Scene("{" + fishA + R"(3}]})"),
         "scenes/Bad.json: A[1]: Fish: fields: expected an object of fields, found number"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "components": [{"type": "Whale"}]})"),
         "scenes/Bad.json: A[1]: Whale: -: unknown component type"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "components": [7]})"),
         "scenes/Bad.json: A[1]: component 1: -: expected {\"type\": \"Name\""},
        {"scenes/Bad.json", Scene(R"({"name": "A"})"), "scenes/Bad.json: A: -: -: has no id"},
        {"scenes/Bad.json", Scene(R"({"id": 1.5, "name": "A"})"),
         "scenes/Bad.json: A: -: -: an id is a whole number or a non-empty string, found 1.5"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A"}, {"id": 1, "name": "B"})"),
         "scenes/Bad.json: B[1]: -: -: duplicate id 1 (first used by \"A[1]\")"},
        {"scenes/Bad.json",
         Scene(R"({"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1})"),
         "scenes/Bad.json: B[2]: -: parent: parent 1 makes a cycle; the object stays at the top"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "parent": 1})"),
         "scenes/Bad.json: A[1]: -: parent: parent 1 makes a cycle"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "parent": 9})"),
         "scenes/Bad.json: A[1]: -: parent: no object has id 9"},
        {"scenes/Bad.json",
         Scene(R"({"id": 1, "name": "A", "template": true, "parent": 2}, {"id": 2, "name": "B"})"),
         "scenes/Bad.json: A[1]: -: parent: a template is a root object; its parent is ignored"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_home": 9}}]})"),
         "scenes/Bad.json: A[1]: Fish: _home: reference to a missing object, id 9"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_home": [1]}}]})"),
         "scenes/Bad.json: A[1]: Fish: _home: a reference is an object id, {\"template\": \"Name\"} or null"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_buddy": 2}}]}, {"id": 2, "name": "B"})"),
         "scenes/Bad.json: A[1]: Fish: _buddy: \"B\" lacks the component this field needs"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_friends": [1, "x"]}}]})"),
         "scenes/Bad.json: A[1]: Fish: _friends: reference to a missing object, id \"x\""},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_home": {"template": "Nope"}}}]})"),
         "scenes/Bad.json: A[1]: Fish: _home: no template file templates/Nope.json"},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_sprite": "nope/none"}}]})"),
         "scenes/Bad.json: A[1]: Fish: _sprite: no sprite \"nope/none\""},
        {"scenes/Bad.json", Scene("{" + fishA + R"({"_sprite": "../../etc/passwd"}}]})"),
         "scenes/Bad.json: A[1]: Fish: _sprite: no sprite \"../../etc/passwd\""},
        {"scenes/Bad.json",
         Scene("{" + fishA + R"({"_onEaten": [{"target": 1, "component": "Fish", "method": "Explode"}]}}]})"),
         "scenes/Bad.json: A[1]: Fish: _onEaten: call 1: \"Fish\" has no action method \"Explode\""},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "tag": "Shark"})"),
         "scenes/Bad.json: A[1]: -: tag: unknown tag \"Shark\""},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "active": "yes"})"),
         "scenes/Bad.json: A[1]: -: active: expected true or false"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "colour": 1})"),
         "scenes/Bad.json: A[1]: -: -: unknown key \"colour\""},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "transform": {"position": "here"}})"),
         "scenes/Bad.json: A[1]: -: transform.position: expected [x, y] or [x, y, z]"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "transform": {"rotation": [1]}})"),
         "scenes/Bad.json: A[1]: -: transform.rotation: expected a number, found array"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "use": "Nope"})"),
         "scenes/Bad.json: A[1]: -: -: no template file templates/Nope.json"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "use": "../scenes/Bad"})"),
         "scenes/Bad.json: A[1]: -: -: \"../scenes/Bad\" is not a template name"},
        {"scenes/Bad.json", Scene(R"({"id": 1, "name": "A", "overrides": []})"),
         "scenes/Bad.json: A[1]: -: overrides: overrides apply to an instance of a template file"},
        {"templates/Loop.json", Scene(R"({"id": 1, "name": "Loop", "use": "Loop"})"),
         "templates/Loop.json: Loop[1]: -: -: template \"Loop\" includes itself"},
        {"templates/Two.json", Scene(R"({"id": 1, "name": "A"}, {"id": 2, "name": "B"})"),
         "templates/Two.json: B[2]: -: -: a template file has one root object"},
        {"templates/Empty.json", Scene(""),
         "templates/Empty.json: -: -: -: template \"Empty\" has no objects"},
        {"templates/Cut.json", "{\"objects\": [", "templates/Cut.json: -: -: -: not valid JSON"},
        {"animations/Swim.json", "[1]", "animations/Swim.json: -: -: -: expected a JSON object, found array"},
        {"strings/en.json", R"({"code": "en")", "strings/en.json: -: -: -: not valid JSON"},
    };
    // The texts go through the asset check and then through the loader as if they were scenes,
    // including those written for templates, animations and strings.
    for (const Case& tc : cases) {
        // Created inside the loop, so a report covers the file of one case and nothing from the
        // case before.
        TempAssets assets({{tc.file, tc.text}});
        const AssetCheckReport report = AssetCheck::Run(registry);
        // Searches for a part of the report because some expected lines give only the beginning,
        // and a file may cause further problems. A mismatch is recorded and the loop goes on to
        // the remaining cases.
        EXPECT_NE(Lines(report).find(tc.line), std::string::npos) << tc.text << "\ngave:\n" << Lines(report);
        // Bad bytes never crash the loader, the activation, a frame or a copy.
        LoadSceneFromBytes(reinterpret_cast<const std::uint8_t*>(tc.text.data()), tc.text.size(), &registry);
    }
}

TEST_F(BrokenFilesTest, DeepNestingIsReportedWithoutWalkingIt) {
    // The brackets balance, so this is valid JSON and gets past the parser. The test is about what
    // happens next: code that descended into the value to print it would go 20000 levels deep.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const std::string fishA = R"("id": 1, "name": "A", "components": [{"type": "Fish", "fields": )";
    struct Case {
        std::string text;
        const char* line;
    };
    // The same deep list stands where a reference, an action argument, a component and an id
    // belong. Each place has to turn it down by its type alone; "found a list" is the wording
    // SceneLoader::Preview returns before it would call dump().
    const Case cases[] = {
        {Scene("{" + fishA + R"({"_home": )" + deep + "}}]}"),
         "A[1]: Fish: _home: a reference is an object id, {\"template\": \"Name\"} or null, found a list"},
        {Scene("{" + fishA +
               R"({"_onEaten": [{"target": 1, "component": "Fish", "method": "Eat", "argument": )" + deep +
               "}]}}]}"),
         "A[1]: Fish: _onEaten: call 1: an argument is true, false, a number or a string"},
        {Scene(R"({"id": 1, "name": "A", "components": [)" + deep + "]}"),
         "A[1]: component 1: -: expected {\"type\": \"Name\", \"fields\": {...}}, found a list"},
        {Scene(R"({"id": )" + deep + "}"), "an id is a whole number or a non-empty string, found a list"},
    };
    for (const Case& tc : cases) {
        TempAssets assets({{"scenes/Deep.json", tc.text}});
        const AssetCheckReport report = AssetCheck::Run(registry);
        EXPECT_NE(Lines(report).find(tc.line), std::string::npos) << Lines(report);
    }
}

TEST_F(BrokenFilesTest, TemplatesIncludingEachOtherAreStopped) {
    // A and B use each other, and the scene enters the loop through A. Self names itself only in a
    // field, which resolves after its root is known.
    TempAssets assets(
        {{"templates/A.json", Scene(R"({"id": 1, "name": "A", "use": "B"})")},
         {"templates/B.json", Scene(R"({"id": 1, "name": "B", "use": "A"})")},
         {"scenes/S.json", Scene(R"({"id": 1, "name": "S", "use": "A"})")},
         // Referring to itself through a field is no inclusion: a spawner of its own kind.
         {"templates/Self.json", Scene(R"({"id": 1, "name": "Self", "components": [{"type": "Spawner",
                           "fields": {"_template": {"template": "Self"}, "_shellTemplate": 1}}]})")}});
    const AssetCheckReport report = AssetCheck::Run(registry);
    // The line names the file that closes the loop. When A is loaded first, B asks for A while A
    // is still being built, so B gets the line; the check below expects the mirror image, with B
    // loaded first.
    EXPECT_NE(Lines(report).find("templates/B.json: B[1]: -: -: template \"A\" includes itself"),
              std::string::npos)
        << Lines(report);
    EXPECT_NE(Lines(report).find("templates/A.json: A[1]: -: -: template \"B\" includes itself"),
              std::string::npos);
    EXPECT_EQ(report.scenes, 1);
    // A, B and Self are counted, so a template with problems still counts as checked.
    EXPECT_EQ(report.templates, 3);
    // The search is case-sensitive, so "itself" in the lines about A and B does not match.
    EXPECT_EQ(Lines(report).find("Self"), std::string::npos);
}

TEST_F(BrokenFilesTest, CheckersAddedForAFolderSeeEachParsedFile) {
    TempAssets assets({{"animations/Swim.json", R"({"frames": []})"},
                       {"strings/en.json", R"({"code": "en"})"},
                       {"strings/fr.json", R"({"code": "de"})"}});
    std::vector<std::string> seen;
    AssetCheck::AddChecker("strings",
                           [&](const std::string& file, const nlohmann::json& doc, AssetProblems& out) {
                               seen.push_back(file);
                               // "strings/" is 8 characters long, so the two that follow are the
                               // language in the file name: "strings/fr.json" gives "fr", which
                               // differs from the "de" inside.
                               if (doc["code"] != file.substr(8, 2))
                                   out.push_back({file, {}, {}, "code", "does not match the file name"});
                           });
    const AssetCheckReport report = AssetCheck::Run(registry);
    // The checker sees the files of its own folder in name order, and the animation file is not
    // passed to it.
    EXPECT_EQ(seen, (std::vector<std::string>{"strings/en.json", "strings/fr.json"}));
    // Compares the whole report, so it also shows that the animation file and en.json cause no
    // line.
    EXPECT_EQ(Lines(report), "strings/fr.json: -: -: code: does not match the file name\n");
    // The words follow the counts: singular for one animation file and one problem, plural for
    // zero and two.
    EXPECT_EQ(report.Summary(),
              "checked 0 scenes, 0 templates, 1 animation file and 2 string files: 1 problem");
}

// A reader that throws despite its checks costs its file a line, never the whole check.
TEST_F(BrokenFilesTest, AReaderThatThrowsNamesItsFileAndTheCheckGoesOn) {
    TempAssets assets({{"strings/aa.json", "{}"}, {"strings/bb.json", "{}"}});
    int seen = 0;
    AssetCheck::AddChecker("strings", [&](const std::string& file, const nlohmann::json&, AssetProblems&) {
        // Counted before the throw, so a total of 2 proves that bb.json was still reached after
        // aa.json failed.
        ++seen;
        if (file == "strings/aa.json") throw std::runtime_error("no such value");
    });
    const AssetCheckReport report = AssetCheck::Run(registry);
    EXPECT_EQ(seen, 2);
    // The exception's own text ends the line. It is the only line, so bb.json with the same
    // content passes.
    EXPECT_EQ(Lines(report), "strings/aa.json: -: -: -: could not be checked: no such value\n");
}

TEST_F(BrokenFilesTest, HandWrittenDataAndTheRepositoryPass) {
    {
        // The inner block ends the life of this TestDataAssets before the second one is created
        // below.
        TestDataAssets data;
        const AssetCheckReport report = AssetCheck::Run(registry);
        // Comparing with "" prints any unexpected problem in full when the test fails.
        EXPECT_EQ(Lines(report), "");
        EXPECT_EQ(report.scenes, 1);
        EXPECT_EQ(report.templates, 1);
    }
    // Every truncation of a real scene is survived.
    TestDataAssets data;
    std::string text;
    // Must stop the test on failure: with empty text the loop below would not run once and the
    // test would pass without trying anything.
    ASSERT_TRUE(SceneLoader::ReadFile(
        std::string(MOSSARIA_SOURCE_DIR) + "/engine/scene/tests/data/scenes/TestPond.json", text));
    // Cuts the text at lengths 0, 13, 26 and so on, so the first round is empty input and later
    // cuts fall in the middle of names, numbers and brackets. Nothing is compared; getting through
    // the calls is the result.
    for (size_t n = 0; n < text.size(); n += 13)
        LoadSceneFromBytes(reinterpret_cast<const std::uint8_t*>(text.data()), n, &registry);
}

}  // namespace
