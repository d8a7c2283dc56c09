// One way to a game's introduction, and the check that every game with a scene has it spoken and written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/GameCatalogue.h"
#include "game/data/IntroductionsCheck.h"

using namespace Quillfin::Data;

namespace {

// Keeps the order and any repeats of the problems, so comparing with an expected list also catches
// a problem reported twice or out of turn.
std::vector<std::string> Fields(const Engine::AssetProblems& problems) {
    std::vector<std::string> fields;
    for (const Engine::AssetProblem& p : problems)
        fields.push_back(p.field);
    return fields;
}

}  // namespace

TEST(Introductions, EachGameFindsItsEntryByItsScene) {
    const struct {
        const char* game;
        const char* entry;
    } cases[] = {{"TheRightCard", "TheRightCardIntro"},
                 {"DrawAPumpkin", "DrawAPumpkinIntro"},
                 {"PlayPianoFree", "PlayPianoFreeIntro"},
                 {"PlayPianoMelody3", "PlayPianoMelodyIntro"},
                 {"PlayPianoMelody7", "PlayPianoMelodyIntro"}};
    // The entry follows the scene, not the game's id: PlayPianoMelody3 and PlayPianoMelody7 share
    // the scene PlayPianoMelody, so both give PlayPianoMelodyIntro.
    for (const auto& c : cases)
        EXPECT_EQ(GameCatalogue::IntroductionEntry(c.game), c.entry) << c.game;
    EXPECT_EQ(GameCatalogue::IntroductionTable, "Voices");
}

TEST(Introductions, EveryTableHoldsTheWordsOfEachGameWithAScene) {
    // Three games have scenes here: two cards games and the shared piano-melody scene.
    const std::set<std::string> scenes = {"TheRightCard", "MemorizeTheRightCard", "PlayPianoMelody"};
    // Answers from the set above instead of looking for scene files, which lets the test decide
    // which games count as having a scene.
    const SceneExists exists = [&](const std::string& scene) { return scenes.contains(scene); };
    // Wraps the entries in the nesting the check reads: "tables", then "Voices", then the entry's
    // name.
    const auto table = [](const nlohmann::json& voices) {
        return nlohmann::json{{"tables", {{"Voices", voices}}}};
    };
    const nlohmann::json whole = {{"TheRightCardIntro", "Find the card!"},
                                  {"MemorizeTheRightCardIntro", "Remember!"},
                                  {"PlayPianoMelodyIntro", "Listen!"}};
    // Each of the three copies spoils one entry in its own way: missing, empty, or a number where
    // text belongs. All three must be reported alike, as "Voices." and the entry's name.
    nlohmann::json lacking = whole;
    lacking.erase("TheRightCardIntro");
    nlohmann::json blank = whole;
    blank["PlayPianoMelodyIntro"] = "";
    nlohmann::json number = whole;
    number["MemorizeTheRightCardIntro"] = 3;
    const struct {
        const char* name;
        nlohmann::json document;
        std::vector<std::string> fields;
    } cases[] = {
        // The games without a scene (FollowTheCard, ...) need no words yet.
        {"whole", table(whole), {}},
        {"one lacking", table(lacking), {"Voices.TheRightCardIntro"}},
        // The seven melodies share one entry, told once.
        {"blank words", table(blank), {"Voices.PlayPianoMelodyIntro"}},
        {"not words", table(number), {"Voices.MemorizeTheRightCardIntro"}},
        {"no Voices table",
         nlohmann::json{{"tables", nlohmann::json::object()}},
         {"Voices.TheRightCardIntro", "Voices.MemorizeTheRightCardIntro", "Voices.PlayPianoMelodyIntro"}},
        {"not a table",
         nlohmann::json::array(),
         {"Voices.TheRightCardIntro", "Voices.MemorizeTheRightCardIntro", "Voices.PlayPianoMelodyIntro"}},
    };
    for (const auto& c : cases) {
        // All rows run through the same lines, so the name in the trace is what tells which one
        // failed.
        SCOPED_TRACE(c.name);
        // A new list for each row keeps the problems of one row out of the next.
        Engine::AssetProblems problems;
        CheckIntroductionWords("strings/fr.json", c.document, exists, problems);
        EXPECT_EQ(Fields(problems), c.fields);
        for (const Engine::AssetProblem& p : problems)
            EXPECT_EQ(p.file, "strings/fr.json");
    }
}

TEST(Introductions, AGameSceneSpeaksTheClipOfItsEntry) {
    // Builds a scene of two objects. The second has an AudioSource with the given clip, and the
    // GameIntroduction component only when asked for. It keeps the name "GameIntroduction" either
    // way, so the row without the component shows that the name alone is not enough.
    const auto scene = [](const char* clip, bool introduction) {
        nlohmann::json components = nlohmann::json::array();
        components.push_back({{"type", "AudioSource"}, {"fields", {{"_clip", clip}}}});
        if (introduction) components.push_back({{"type", "GameIntroduction"}});
        return nlohmann::json{
            {"objects",
             {{{"id", "audio"},
               {"name", "AudiosController"},
               {"components", {{{"type", "AudiosController"}}}}},
              {{"id", "introduction"}, {"name", "GameIntroduction"}, {"components", components}}}}};
    };
    // The expected clip follows from the scene's file name: scenes/TheRightCard.json needs
    // voices/TheRightCardIntro. Another clip is reported under "_clip"; a game scene with no
    // introduction is reported with an empty field, as there is no field to point at.
    const struct {
        const char* file;
        nlohmann::json document;
        std::vector<std::string> fields;
    } cases[] = {
        {"scenes/TheRightCard.json", scene("voices/TheRightCardIntro", true), {}},
        {"scenes/PlayPianoMelody.json", scene("voices/PlayPianoMelodyIntro", true), {}},
        {"scenes/TheRightCard.json", scene("voices/IntroTheRightCard", true), {"_clip"}},
        {"scenes/PlayPianoMelody.json", scene("voices/PlayPianoMelody", true), {"_clip"}},
        {"scenes/TheRightCard.json", scene("voices/TheRightCardIntro", false), {""}},
        {"scenes/TheRightCard.json", nlohmann::json::object(), {""}},
        // Menus and other screens are no games.
        {"scenes/MainMenu.json", nlohmann::json::object(), {}},
        {"scenes/Help.json", scene("voices/Welcome", true), {}},
    };
    for (const auto& c : cases) {
        // The trace carries the document as well, because several rows use the same file name.
        SCOPED_TRACE(std::string(c.file) + " " + c.document.dump());
        Engine::AssetProblems problems;
        CheckIntroductionClip(c.file, c.document, problems);
        // An empty expected list means that no problem may be reported, which is also how the
        // screens that are no games are shown to be skipped.
        EXPECT_EQ(Fields(problems), c.fields);
    }
}
