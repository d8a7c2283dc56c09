// The check of the chains of dots in scene files: the faults that would freeze a drawing or lose a part.
#include <gtest/gtest.h>

#include "game/games/drawpoints/ChainsCheck.h"

namespace {

using nlohmann::json;

// A scene object carrying one DrawPoint. NextPoint holds the id of the next dot; with no `next`
// the field is left out, which ends the chain there.
json Dot(const std::string& id, const std::string& next = "") {
    json fields = json::object();
    if (!next.empty()) fields["NextPoint"] = next;
    return {{"id", id}, {"name", "Dot"}, {"components", {{{"type", "DrawPoint"}, {"fields", fields}}}}};
}

// A scene object carrying one drawing. `steps` lists the ids of the dots its chains start from,
// and may hold null or an unknown id for the faulty cases.
json Drawing(json steps) {
    return {{"id", "drawing"},
            {"name", "Drawing"},
            {"components", {{{"type", "DrawPointsController"}, {"fields", {{"_steps", steps}}}}}}};
}

// A picture game with one part for each number given, the number being its SameIndexAs: {-1, 0}
// makes a part that chooses for itself and a second that repeats it. The templates stay empty,
// which this check lets pass.
json Picture(std::vector<int> sameIndexAs) {
    json parts = json::array();
    for (int s : sameIndexAs)
        parts.push_back({{"Id", "p"}, {"templates", json::array()}, {"SameIndexAs", s}});
    return {{"id", "game"},
            {"name", "GameController"},
            {"components", {{{"type", "DrawSomethingController"}, {"fields", {{"_parts", parts}}}}}}};
}

// Pairs small scenes with the exact problems expected, in order. A loop of three dots counts as
// one problem, told of the dot the drawing starts from, while a bad step is told of the drawing,
// with its place in the list.
TEST(ChainsCheck, ReportsWhatWouldFreezeADrawingOrLoseAPart) {
    const struct {
        const char* what;
        json objects;
        std::vector<std::string> problems;  // "object: field: start of what"
    } cases[] = {
        {"a good chain", {Dot("a", "b"), Dot("b", "c"), Dot("c"), Drawing({"a"})}, {}},
        {"a loop",
         {Dot("a", "b"), Dot("b", "c"), Dot("c", "a"), Drawing({"a"})},
         {"Dot[a]: NextPoint: the chain loops back"}},
        {"a dot pointing at itself",
         {Dot("a", "a"), Drawing({"a"})},
         {"Dot[a]: NextPoint: the chain loops back"}},
        {"a chain of one dot",
         {Dot("a", "b"), Dot("b"), Dot("c"), Drawing({"a", "c"})},
         {"Drawing[drawing]: _steps[1]: a chain of one dot"}},
        {"a missing step",
         {Dot("a", "b"), Dot("b"), Drawing({"a", "gone"})},
         {"Drawing[drawing]: _steps[1]: missing step"}},
        {"an empty step",
         {Dot("a", "b"), Dot("b"), Drawing({nullptr})},
         {"Drawing[drawing]: _steps[0]: missing step"}},
        {"no chain at all",
         {Drawing(json::array())},
         {"Drawing[drawing]: _steps: a drawing without a chain"}},
        {"an earlier part", {Picture({-1, 0})}, {}},
        {"itself and a later part",
         {Picture({1, 2, -1})},
         {"GameController[game]: _parts[0].SameIndexAs: names no earlier",
          "GameController[game]: _parts[1].SameIndexAs: names no earlier"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::AssetProblems problems;
        Quillfin::Games::DrawPoints::CheckChains("scenes/X.json", {{"objects", c.objects}}, problems);
        std::string all;
        for (const auto& p : problems)
            all += p.Line() + "\n";
        // It must stop here on a difference, since the loop below uses the same index for both
        // lists and could run past the end of the expected one.
        ASSERT_EQ(problems.size(), c.problems.size()) << all;
        for (size_t i = 0; i < problems.size(); ++i) {
            const std::string line = problems[i].Line();
            // A search backwards from position 0 can match just at the very start, so this asks
            // whether the line begins with the file's path.
            EXPECT_EQ(line.rfind("scenes/X.json: ", 0), 0u) << line;
            // Two pieces are looked for in the line: what stands before the first colon and what
            // follows the last one. "Dot[a]: NextPoint: the chain loops back" gives "Dot[a]" and
            // "the chain loops back".
            const std::string expected = c.problems[i];
            const std::string object = expected.substr(0, expected.find(':'));
            EXPECT_NE(line.find(object), std::string::npos) << line;
            EXPECT_NE(line.find(expected.substr(expected.rfind(": ") + 2)), std::string::npos) << line;
        }
    }
}

// The documents have no objects, a number in place of the list, and a list of entries that are no
// scene objects. The check has to pass over them without a problem and without throwing.
TEST(ChainsCheck, ToleratesFilesThatAreNotScenesOfDots) {
    for (const json& doc :
         {json::object(), json{{"objects", 3}}, json{{"objects", {1, "x", json::object()}}}}) {
        Engine::AssetProblems problems;
        Quillfin::Games::DrawPoints::CheckChains("scenes/X.json", doc, problems);
        EXPECT_TRUE(problems.empty());
    }
}

}  // namespace
