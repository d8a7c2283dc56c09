// The driver answers every line with exactly one JSON object, whatever the line holds.
#include <gtest/gtest.h>

#include <sstream>

#include "app/EngineSetup.h"
#include "app/driver/Driver.h"
#include "engine/core/World.h"

using namespace Mossaria;
using Json = nlohmann::json;

namespace {

// Each test feeds JSON command lines to a driver over a small world built in code and checks the
// JSON that comes back. The "Loading" scene switches itself to "MainMenu" once a second of game
// time has passed, which gives the waiting commands something to wait for. The world is declared
// first because the context points at it and the driver is built from that context, and members
// are made in declaration order.
class DriverTest : public ::testing::Test {
protected:
    DriverTest() {
        world.RegisterScene("Loading", [](Engine::World& w) {
            struct Switcher : Engine::Component {
                void Update() override {
                    if (GetWorld().GameTime() >= 1.0) GetWorld().LoadScene("MainMenu");
                }
            };
            w.CreateObject("Controller").AddComponent<Switcher>();
            // Kept across the scene switch, so it is what the "scene" answer lists as persistent
            // once "MainMenu" is active.
            w.DontDestroyOnLoad(w.CreateObject("SoundController"));
        });
        world.RegisterScene("MainMenu", [](Engine::World& w) { w.CreateObject("Menu").SetTag("Settings"); });
        world.LoadSceneNow("Loading");
    }
    Engine::World world;
    EngineContext context{&world, nullptr};
    Driver driver{context};
};

TEST_F(DriverTest, MalformedAndUnknownLinesGetErrorsAndTheGameGoesOn) {
    // In turn: text that does not parse, JSON that is not an object, a missing, mistyped or
    // unknown command, then known commands with a negative, mistyped, missing or far too large
    // argument.
    const char* lines[] = {"not json",
                           "[1,2]",
                           "{}",
                           R"({"do": 3})",
                           R"({"do": "fly"})",
                           R"({"do": "advance", "frames": -1})",
                           R"({"do": "advance", "frames": "ten"})",
                           R"({"do": "until", "scene": 5})",
                           R"({"do": "until"})",
                           "{\"do\": \"advance\", \"frames\": 1e300}"};
    for (const char* line : lines) {
        Json answer = driver.HandleLine(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // Frame 3 after advancing 3 also shows that none of the refused lines moved the game on.
    EXPECT_EQ(driver.HandleLine(R"({"do": "advance", "frames": 3})")["frame"], 3);
}

TEST_F(DriverTest, UntilWaitsForTheSceneOrTimesOut) {
    // Half a second ends before the switch at 1.0, so this wait must fail; the next one carries on
    // in the same world and gets there.
    Json late = driver.HandleLine(R"({"do": "until", "scene": "MainMenu", "timeout": 0.5})");
    EXPECT_EQ(late["ok"], false);
    EXPECT_NE(late["error"].get<std::string>().find("timeout"), std::string::npos);
    Json reached = driver.HandleLine(R"({"do": "until", "scene": "MainMenu", "timeout": 30})");
    ASSERT_EQ(reached["ok"], true);
    EXPECT_NEAR(reached["time"].get<double>(), 1.0, 1e-9);  // switched at the end of the 30th frame
    Json tagged = driver.HandleLine(R"({"do": "until", "tag": "Settings", "timeout": 1})");
    EXPECT_EQ(tagged["ok"], true);
    Json scene = driver.HandleLine(R"({"do": "scene"})");
    EXPECT_EQ(scene["scene"], "MainMenu");
    EXPECT_EQ(scene["persistent"], Json::array({"SoundController"}));
    Json found = driver.HandleLine(R"({"do": "find", "tag": "Settings"})");
    ASSERT_EQ(found["objects"].size(), 1u);
    EXPECT_EQ(found["objects"][0]["name"], "Menu");
    EXPECT_EQ(found["objects"][0]["world"], Json::array({0.0, 0.0, 0.0}));
}

TEST_F(DriverTest, RunAnswersOneLinePerCommandAndStopsAtQuit) {
    // Four lines go in and two answers come out: the blank line gets none, and the advance after
    // quit is not carried out.
    std::istringstream in("{\"do\":\"advance\"}\n\n{\"do\":\"quit\"}\n{\"do\":\"advance\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    std::istringstream lines(out.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(Json::parse(line)["ok"].get<bool>());
        ++count;
    }
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(driver.QuitRequested());
}

}  // namespace
