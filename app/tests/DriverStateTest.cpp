// The driver's "get": serialised fields and runtime state alike, one field or all of them, and the score of
// a shape game played through the driver the way a test script plays it.
#include <gtest/gtest.h>

#include <memory>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/GameRegistration.h"
#include "tests/support/TempDir.h"

using namespace Mossaria;
using Json = nlohmann::json;

namespace {

// Tests the driver's "get" at two scales. On a bare world, this small component with one
// serialised field and two pieces of runtime state fixes the exact shape of the answers and
// errors. Then the fixture further down installs the whole game, and a script of clicks, waits and
// a drag plays one right drop while "get" reads the score before and after. Both rest on
// VisitFields, where a component names its values and marks each as field or state; the driver
// finds them by those names alone.
struct Counter : Engine::Component {
    int _goal = 3;
    int score = 2;
    Engine::Ref<Engine::GameObject> holder;
    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_goal", _goal);
        v.State("Score", score);
        v.State("_holder", holder);
    }
};

TEST(DriverStateTest, GetAnswersOneFieldOrAllOfThemWithTheRuntimeStateNamed) {
    Engine::World world;
    EngineContext context{&world, nullptr};
    Driver driver{context};
    Engine::GameObject& o = world.CreateObject("Counter");
    Counter& counter = o.AddComponent<Counter>();
    // The component refers to its own object, so the id expected for "_holder" below is the same
    // one the request uses.
    counter.holder = Engine::Ref<Engine::GameObject>(o);
    const auto id = o.Id();
    // The request is taken by value because the command name is added to it.
    auto get = [&](Json r) {
        r["do"] = "get";
        return driver.HandleLine(r.dump());
    };

    EXPECT_EQ(get({{"object", id}, {"component", "Counter"}, {"field", "Score"}})["value"], 2);
    counter.score = 1;
    // No tick runs between the change and this request, so the answer has to come from the
    // component itself and not from a copy made each frame.
    EXPECT_EQ(get({{"object", id}, {"component", "Counter"}, {"field", "Score"}})["value"], 1);
    const Json all = get({{"object", id}, {"component", "Counter"}});
    ASSERT_EQ(all["ok"], true) << all;
    EXPECT_EQ(all["component"], "Counter");
    EXPECT_EQ(all["fields"], (Json{{"_goal", 3}, {"Score", 1}, {"_holder", id}}));
    // "state" lists the names visited as state, so a reader can tell them from serialised ones;
    // "_goal" is missing from it although it is among the fields.
    EXPECT_EQ(all["state"], Json::array({"Score", "_holder"}));
    // Leaving out the component as well gives a list with one entry for each component, shaped
    // like the single answer.
    const Json every = get({{"object", id}});
    ASSERT_EQ(every["components"].size(), 1u) << every;
    EXPECT_EQ(every["components"][0]["fields"], all["fields"]);

    // A field that is not there names those that are, so a script's typo is found at once.
    const Json typo = get({{"object", id}, {"component", "Counter"}, {"field", "score"}});
    EXPECT_EQ(typo["ok"], false);
    // The member is called score but is visited as "Score", and names are matched by case. The
    // list is in byte order, in which capitals come before the underscore.
    EXPECT_EQ(typo["error"], "Counter has no field score; it has Score, _goal, _holder");
    // In turn: no object, an object that is not a number, a field without its component, two names
    // of the wrong type, an unknown component and an id that no object has.
    const Json bad[] = {{{"component", "Counter"}},
                        {{"object", "one"}},
                        {{"object", id}, {"field", "Score"}},
                        {{"object", id}, {"component", 5}},
                        {{"object", id}, {"component", "Counter"}, {"field", 5}},
                        {{"object", id}, {"component", "Whale"}},
                        {{"object", id + 1000}, {"component", "Counter"}}};
    for (const Json& r : bad) {
        const Json answer = get(r);
        EXPECT_EQ(answer["ok"], false) << r;
        EXPECT_TRUE(answer["error"].is_string()) << r;
    }
}

// The whole game, headless, with a profile of its own.
class DriverStateGame : public ::testing::Test {
protected:
    // The game is registered and its first scene loaded only on an installed engine. A constructor
    // cannot use the fatal test assertions, so a failure is kept in the flag; the driver is then
    // null, and a test must assert the flag before it calls Do.
    DriverStateGame() {
        options.headless = true;
        options.drive = true;
        options.profileDir = profile.String();
        context.world = &world;
        installed = InstallEngine(context, options);
        if (!installed) return;
        Quillfin::RegisterGame(world);
        world.LoadSceneNow(Quillfin::FirstScene());
        driver = std::make_unique<Driver>(context);
    }
    // Shuts down only what was installed. This body runs before the members are destroyed, so
    // world and driver are still whole here.
    ~DriverStateGame() override {
        if (!installed) return;
        world.NotifyQuit();
        ShutdownEngine(context, options);
    }
    Json Do(const Json& command) { return driver->HandleLine(command.dump()); }
    // The first object found by `query` ("tag", "component", ...), or null JSON.
    Json First(const Json& query) {
        Json q = query;
        q["do"] = "find";
        const Json found = Do(q);
        // An error answer has no "objects", and the empty default makes it count as nothing found.
        return found.value("objects", Json::array()).empty() ? Json() : found["objects"][0];
    }

    // Declared first and therefore destroyed last: the directory outlasts the world and the engine
    // that use it as their profile.
    const MossariaTest::TempDir profile{"mossaria-driver-state"};
    Options options;
    Engine::World world;
    EngineContext context;
    bool installed = false;
    std::unique_ptr<Driver> driver;
};

// Plays from the main menu into the game by widget and scene names alone, waiting for each scene
// before the next click. The score counts down from the goal, so one right drop must take exactly
// one from it.
TEST_F(DriverStateGame, GetReadsTheScoreOfTheRightShapeAsARightDropCountsIt) {
    ASSERT_TRUE(installed);
    ASSERT_EQ(Do({{"do", "until"}, {"scene", "MainMenu"}, {"timeout", 30}})["ok"], true);
    // The welcome voice holds the voice lock, and the driver sees it.
    const Json sound = First({{"component", "SoundController"}, {"inactive", true}});
    ASSERT_FALSE(sound.is_null());
    EXPECT_EQ(Do({{"do", "get"},
                  {"object", sound["id"]},
                  {"component", "SoundController"},
                  {"field", "_lockedVoice"}})["value"],
              true);

    ASSERT_EQ(Do({{"do", "click"}, {"name", "ShapesMenu"}})["ok"], true);
    ASSERT_EQ(Do({{"do", "until"}, {"scene", "ShapesMenu"}, {"timeout", 30}})["ok"], true);
    Do({{"do", "advance"}, {"seconds", 1}});
    ASSERT_EQ(Do({{"do", "click"}, {"name", "game-TheRightShape"}})["ok"], true);
    ASSERT_EQ(Do({{"do", "until"}, {"scene", "TheRightShape"}, {"timeout", 30}})["ok"], true);
    Do({{"do", "advance"}, {"frames", 1}});  // the scene's components start in its first frame
    const Json game = First({{"tag", "GameController"}});
    ASSERT_FALSE(game.is_null());
    const std::string type = "TheRightShapeController";
    const Json all = Do({{"do", "get"}, {"object", game["id"]}, {"component", type}});
    ASSERT_EQ(all["ok"], true) << all;
    Json fields = all["fields"];
    EXPECT_EQ(fields["_gameName"], "TheRightShape") << fields;
    EXPECT_EQ(fields["Successes"], 0);
    EXPECT_TRUE(fields.contains("_scoreText") && fields.contains("PossibleShapes")) << fields;
    ASSERT_TRUE(fields["_goal"].is_number_integer()) << fields;
    // The goal is read from the running game instead of being written here, so the test holds for
    // any value: with a goal of 5, the score would read 5 now and 4 after the drop.
    const int goal = fields["_goal"].get<int>();
    EXPECT_EQ(fields["Score"], goal);
    auto isState = [&](const char* name) {
        for (const Json& n : all["state"])
            if (n == name) return true;
        return false;
    };
    for (const char* name : {"Score", "Successes", "_gameName"})
        EXPECT_TRUE(isState(name)) << name << " in " << all["state"];
    EXPECT_FALSE(isState("_goal"));
    EXPECT_EQ(fields["Goals"].size(), 3u) << fields;  // the outlines placed, by object id

    // The first shape comes once the outlines have popped in; drop it on the outline with its tag.
    Json shape;
    // Advances a single frame at a time to stop as soon as a shape exists. The limit of 300 frames
    // makes a shape that never comes a failed check instead of an endless loop.
    for (int frame = 0; frame < 300 && shape.is_null(); ++frame) {
        Do({{"do", "advance"}, {"frames", 1}});
        shape = First({{"component", "Shape"}});
    }
    ASSERT_FALSE(shape.is_null());
    Do({{"do", "advance"}, {"seconds", 0.2}});
    Json goalObject;
    // "Goal" is the outline's component. Outline and shape belong together by tag, and goalObject
    // stays null if none matches, which the next assertion catches.
    const Json goals = Do({{"do", "find"}, {"component", "Goal"}});
    for (const Json& g : goals["objects"])
        if (g["tag"] == shape["tag"]) goalObject = g;
    ASSERT_FALSE(goalObject.is_null()) << shape;
    ASSERT_EQ(Do({{"do", "drag"},
                  {"from", shape["id"]},
                  {"to", goalObject["id"]},
                  {"world", true},
                  {"seconds", 0.5}})["ok"],
              true);
    // The drop need not be counted in the frame of the release, so this waits until the field has
    // the value, for at most 3 seconds.
    const Json counted = Do({{"do", "until"},
                             {"object", game["id"]},
                             {"component", type},
                             {"field", "Score"},
                             {"value", goal - 1},
                             {"timeout", 3}});
    EXPECT_EQ(counted["ok"], true) << counted;
    // Reads the score once more through "get", to show that both commands see the same value.
    EXPECT_EQ(Do({{"do", "get"}, {"object", game["id"]}, {"component", type}, {"field", "Score"}})["value"],
              goal - 1);
}

}  // namespace
