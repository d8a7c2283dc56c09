// The main menu's quit question, heard through the driver's audio log of a real headless start.
#include <gtest/gtest.h>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/driver/Driver.h"
#include "engine/core/World.h"
#include "game/GameRegistration.h"
#include "tests/support/TempDir.h"

using namespace Mossaria;
using Json = nlohmann::json;

namespace {

// Starts the whole game headless, drives it to the main menu with the driver's commands, and
// clicks the quit button. The driver's audio answer must then hold both the click sound and the
// spoken question, and the question's object must turn up.
TEST(QuitQuestionTest, TheQuitButtonAsksAloud) {
    const MossariaTest::TempDir profile("mossaria-quit-question-profile");
    Options options;
    options.headless = true;
    options.drive = true;
    options.profileDir = profile.String();
    Engine::World world;
    EngineContext context;
    context.world = &world;
    ASSERT_TRUE(InstallEngine(context, options));
    // The game's scenes have to be registered before the first of them can be loaded by name.
    Quillfin::RegisterGame(world);
    ASSERT_TRUE(world.LoadSceneNow(Quillfin::FirstScene()));
    Driver driver(context);

    ASSERT_EQ(driver.HandleLine(R"({"do":"until","scene":"MainMenu","timeout":30})")["ok"], true);
    // Past the welcome voice, which holds the voice lock while it lasts.
    ASSERT_EQ(driver.HandleLine(R"({"do":"advance","seconds":10})")["ok"], true);
    // This answer is dropped on purpose: it takes up the sounds from before the click, so the next
    // one is about the click.
    driver.HandleLine(R"({"do":"audio"})");
    const Json click = driver.HandleLine(R"({"do":"click","name":"QuitButton"})");
    ASSERT_EQ(click["ok"], true) << click.dump();
    const Json answer = driver.HandleLine(R"({"do":"audio"})");
    ASSERT_EQ(answer["ok"], true);
    // A sound counts only if name and type both match and its volume is above zero, so a muted
    // voice would not pass.
    auto played = [&answer](const char* name, const char* type) {
        for (const Json& r : answer["played"])
            if (r["name"] == name && r["type"] == type && r["volume"].get<double>() > 0) return true;
        return false;
    };
    EXPECT_TRUE(played("UI", "SoundEffect")) << answer.dump();
    EXPECT_TRUE(played("QuitGame", "Voice")) << answer.dump();
    EXPECT_EQ(driver.HandleLine(R"({"do":"until","name":"QuitQuestion","timeout":1})")["ok"], true);

    world.NotifyQuit();
    ShutdownEngine(context, options);
}

}  // namespace
