// The driver's "audio" command, and the welcome voice of a real headless start seen through it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameRegistration.h"
#include "game/audio/SoundController.h"
#include "tests/support/TempDir.h"

using namespace Mossaria;
using Json = nlohmann::json;

namespace {

// Checks what the driver's "audio" command answers, first on a bare world with two hand-made
// sources on a silent backend, then after a real headless start. An answer has two lists:
// "playing" for what sounds at the moment, and "played" for what started since the previous call.
// Asking empties "played", so the order of the calls matters and a test must take what it needs
// from one answer. The second test also goes past the driver to the sound controller, to show that
// the welcome voice holds the voice lock.
TEST(DriverAudioTest, AnswersWhatSoundsAndWhatPlayedByIdentifier) {
    Engine::World world;
    EngineContext context{&world, nullptr};
    {
        // No audio system is in the world yet, so the command has to answer with ok false.
        Driver bare{context};
        EXPECT_EQ(bare.HandleLine(R"({"do":"audio"})")["ok"], false);
    }
    world.AddSystem(std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
    Driver driver{context};
    auto& voice = world.CreateObject("Welcome").AddComponent<Engine::AudioSource>();
    // Without this the source could start by itself; both sources are to start at the Play calls
    // below, after the first tick.
    voice.SetPlayOnAwake(false);
    // 3000 samples in one channel at 3000 a second last one second, so the clip still sounds when
    // the driver is asked one tick after Play.
    voice.SetClip(
        Engine::AudioClip::FromSamples("voices/Welcome", std::vector<std::int16_t>(3000, 9), 1, 3000));
    // The label ties the source to the sound catalogue: 16 and 2 come back below as id 16 and type
    // "Voice". The tune gets no label and so shows the other case.
    voice.SetLabel(16, 2);
    auto& tune = world.CreateObject("SceneMusic").AddComponent<Engine::AudioSource>();
    tune.SetPlayOnAwake(false);
    tune.SetClip(Engine::AudioClip::FromSamples("music/scene", std::vector<std::int16_t>(3000, 9), 1, 3000));
    tune.SetVolume(0.5f);
    world.Tick();
    voice.Play();
    tune.Play();
    world.Tick();

    Json answer = driver.HandleLine(R"({"do":"audio"})");
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    ASSERT_EQ(answer["playing"].size(), 2u);
    // The voice was created and started before the tune, and the checks rely on it coming first in
    // both lists.
    const Json& welcome = answer["playing"][0];
    EXPECT_EQ(welcome["id"], 16);
    EXPECT_EQ(welcome["name"], "Welcome");
    EXPECT_EQ(welcome["type"], "Voice");
    EXPECT_DOUBLE_EQ(welcome["volume"].get<double>(), 1.0);
    // A sound outside the catalogue goes by its clip, without identifier or type.
    const Json& music = answer["playing"][1];
    EXPECT_TRUE(music["id"].is_null());
    EXPECT_EQ(music["name"], "music/scene");
    EXPECT_TRUE(music["type"].is_null());
    EXPECT_DOUBLE_EQ(music["volume"].get<double>(), 0.5);
    ASSERT_EQ(answer["played"].size(), 2u);
    EXPECT_EQ(answer["played"][0]["name"], "Welcome");
    // "played" holds what started since the last call.
    EXPECT_TRUE(driver.HandleLine(R"({"do":"audio"})")["played"].empty());
}

TEST(DriverAudioTest, AHeadlessStartGreetsWithTheWelcomeVoiceUnderTheLock) {
    const MossariaTest::TempDir profile("mossaria-driver-audio-profile");
    Options options;
    options.headless = true;
    options.drive = true;
    options.profileDir = profile.String();
    Engine::World world;
    EngineContext context;
    context.world = &world;
    ASSERT_TRUE(InstallEngine(context, options));
    Quillfin::RegisterGame(world);
    ASSERT_TRUE(world.LoadSceneNow(Quillfin::FirstScene()));
    Driver driver(context);

    ASSERT_EQ(driver.HandleLine(R"({"do":"until","scene":"MainMenu","timeout":30})")["ok"], true);
    const Json answer = driver.HandleLine(R"({"do":"audio"})");
    ASSERT_EQ(answer["ok"], true);
    // Volume must be above zero, so a sound that runs muted does not count as heard.
    auto has = [](const Json& list, const char* name, const char* type) {
        for (const Json& r : list)
            if (r["name"] == name && r["type"] == type && r["volume"].get<double>() > 0) return true;
        return false;
    };
    EXPECT_TRUE(has(answer["played"], "Welcome", "Voice")) << answer.dump();
    EXPECT_TRUE(has(answer["playing"], "Welcome", "Voice")) << answer.dump();
    EXPECT_TRUE(has(answer["playing"], "Main", "Music")) << answer.dump();
    // Played with the lock: an ordinary voice cannot cut it off while it lasts.
    auto* sound = Quillfin::Audio::SoundController::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsVoiceLocked());
    sound->PlayAudio(Quillfin::Audio::AudioIdentifier::Language, false);
    EXPECT_EQ(sound->CurrentVoice()->GetGameObject().Name(), "Welcome");

    // Quitting is announced while the engine is still installed, so whatever reacts to it still
    // finds its systems.
    world.NotifyQuit();
    ShutdownEngine(context, options);
}

}  // namespace
