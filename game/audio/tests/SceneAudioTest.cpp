// A scene's own audio: its controller and the fallback to the long-lived sounds, volumes taken at creation,
// introductions and the scene music that replaces the main music.
#include "engine/core/GameObject.h"
#include "game/audio/AudiosController.h"
#include "game/audio/tests/AudioWorld.h"
#include "game/shell/AudioHelper.h"
#include "game/shell/ShellRegistration.h"
#include "game/shell/UIController.h"

namespace AudioTest {
namespace {

using Quillfin::Audio::AudiosController;
using Quillfin::Utils::AudioHelper;

// A game scene: its controller holds its own Welcome (a voice the scene says differently, here the
// introduction's clip), a sound effect, and a voice that speaks by itself when created.
constexpr const char* kGameScene = R"({"objects": [
  {"id": "audio", "name": "AudiosController", "components": [{"type": "AudiosController"}]},
  {"id": "v", "name": "SceneWelcome", "parent": "audio", "components": [
    {"type": "AudioSource", "fields": {"_clip": "voices/Intro"}},
    {"type": "AudioInGame", "fields": {"_identifier": 16, "_type": 2, "_volumeFactor": 0.8}}]},
  {"id": "e", "name": "SceneGoodAnswer", "parent": "audio", "components": [
    {"type": "AudioSource"},
    {"type": "AudioInGame", "fields": {"_identifier": 5, "_type": 1}}]}
]})";

class SceneAudioTest : public AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        Quillfin::UI::RegisterShellComponents(scenes->Registry());
        AddScene("Game", kGameScene);
        AddScene("Plain", R"({"objects": [{"id": 1, "name": "Nothing"}]})");
        AddScene("WithMusic", R"({"objects": [{"id": 1, "name": "Music", "components": [
            {"type": "AudioSource", "fields": {"_clip": "music/scene", "_loop": true, "_volume": 0.5}},
            {"type": "MusicController"}]}]})");
        AddScene("Introduced", R"({"objects": [{"id": 1, "name": "Intro", "components": [
            {"type": "AudioSource", "fields": {"_clip": "voices/Intro"}},
            {"type": "GameIntroduction", "fields": {"_volumeFactor": 0.5}}]}]})");
    }
    // The scene's own sound of that object name.
    Engine::AudioSource* SceneSource(const std::string& object) {
        Engine::GameObject* o = world->Find(object);
        return o ? o->GetComponent<Engine::AudioSource>() : nullptr;
    }
    bool SceneSounding(const std::string& object) {
        Engine::AudioSource* s = SceneSource(object);
        return s && s->IsPlaying();
    }
};

TEST_F(SceneAudioTest, AudioHelperPrefersTheScenesAudioThenTheSoundControllerThenNothing) {
    // Neither controller: nothing, and no crash.
    AudioHelper::PlayAudio(AudioIdentifier::Welcome, false);
    SoundController& sound = StartSound();
    Enter("Plain");
    EXPECT_EQ(AudiosController::Instance(), nullptr);
    AudioHelper::PlayAudio(AudioIdentifier::Welcome, false);
    EXPECT_EQ(sound.CurrentVoice()->GetGameObject().Name(), "Welcome");

    Enter("Game");
    ASSERT_NE(AudiosController::Instance(), nullptr);
    AudioHelper::PlayAudio(AudioIdentifier::Welcome, false);
    EXPECT_EQ(sound.CurrentVoice(), SceneSource("SceneWelcome"));
    // An identifier the scene lacks falls back to the long-lived one.
    AudioHelper::PlayAudio(AudioIdentifier::Language, false);
    EXPECT_EQ(sound.CurrentVoice()->GetGameObject().Name(), "Language");
    EXPECT_FALSE(SceneSounding("SceneWelcome"));
}

TEST_F(SceneAudioTest, LockVoiceTakesTheLockForASceneVoiceAndJustPlaysASceneEffect) {
    SoundController& sound = StartSound();
    Enter("Game");
    AudiosController& scene = *AudiosController::Instance();
    scene.PlayAudio(AudioIdentifier::GoodAnswer, true);
    EXPECT_TRUE(SceneSounding("SceneGoodAnswer"));
    world->Tick();
    EXPECT_FALSE(sound.IsVoiceLocked());

    scene.PlayAudio(AudioIdentifier::Welcome, true);
    EXPECT_TRUE(sound.IsVoiceLocked());
    // The lock is shared with the long-lived voices.
    sound.PlayAudio(AudioIdentifier::Language, false);
    EXPECT_TRUE(SceneSounding("SceneWelcome"));
    EXPECT_FALSE(IsPlaying("Language"));
    // In the fallback, true means "through the lock".
    scene.PlayAudio(AudioIdentifier::Language, true);
    EXPECT_TRUE(IsPlaying("Language"));
    EXPECT_FALSE(SceneSounding("SceneWelcome"));
}

TEST_F(SceneAudioTest, PlayOneShotPlaysOnlyTheScenesOwnSounds) {
    StartSound();
    Enter("Game");
    AudiosController& scene = *AudiosController::Instance();
    scene.PlayOneShot(AudioIdentifier::GoodAnswer);
    scene.PlayOneShot(AudioIdentifier::GoodAnswer);
    scene.PlayOneShot(AudioIdentifier::UI);  // long-lived only: no fallback
    int shots = 0;
    for (const auto& s : Playing()) {
        EXPECT_NE(s.name, "UI");
        shots += s.oneShot && s.name == "GoodAnswer";
    }
    EXPECT_EQ(shots, 2);
}

TEST_F(SceneAudioTest, SceneSoundsTakeTheVolumesOfTheirCreationOnly) {
    SoundController& sound = StartSound();
    sound.UpdateVolume(AudioType::Voice, 0.5f, false);
    Enter("Game");
    EXPECT_FLOAT_EQ(SceneSource("SceneWelcome")->Volume(), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(SceneSource("SceneGoodAnswer")->Volume(), 1.0f);
    // A change during the scene reaches the long-lived voices at once, the scene's from the next load.
    sound.UpdateVolume(AudioType::Voice, 0.25f, false);
    EXPECT_FLOAT_EQ(SceneSource("SceneWelcome")->Volume(), 0.8f * 0.5f);
    Enter("Plain");
    Enter("Game");
    EXPECT_FLOAT_EQ(SceneSource("SceneWelcome")->Volume(), 0.8f * 0.25f);
}

TEST_F(SceneAudioTest, WithoutASoundControllerSceneAudioIsSilent) {
    AddScene("SelfStarting", R"({"objects": [
      {"id": 1, "name": "Bubbles", "components": [{"type": "AudioSource", "fields": {"_clip": "effects/click"}},
        {"type": "AudioInGame", "fields": {"_identifier": 2, "_type": 1, "_playOnCreate": true}}]},
      {"id": 2, "name": "Music", "components": [{"type": "AudioSource", "fields": {"_clip": "music/scene"}},
        {"type": "MusicController"}]},
      {"id": 3, "name": "Intro", "components": [{"type": "AudioSource", "fields": {"_clip": "voices/Intro"}},
        {"type": "GameIntroduction"}]},
      {"id": 4, "name": "AudiosController", "components": [{"type": "AudiosController"}]}]})");
    Enter("SelfStarting");
    AudiosController::Instance()->PlayAudio(AudioIdentifier::UI, false);
    AudiosController::Instance()->PlayOneShot(AudioIdentifier::UI);
    world->Tick();
    EXPECT_TRUE(Playing().empty());

    // With the sound controller, the sound that starts by itself does.
    StartSound();
    Enter("SelfStarting");
    EXPECT_TRUE(SceneSounding("Bubbles"));
}

TEST_F(SceneAudioTest, AnIntroductionCutsTheLockedWelcomeAndTakesTheLock) {
    SoundController& sound = StartSound();
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    world->Tick();
    Enter("Introduced");
    EXPECT_FALSE(IsPlaying("Welcome"));
    EXPECT_TRUE(SceneSounding("Intro"));
    EXPECT_FLOAT_EQ(SceneSource("Intro")->Volume(), 0.5f);
    // Welcome's own wait has ended, but the introduction (0.8 s = 24 frames) keeps the lock to its end.
    sound.PlayAudio(AudioIdentifier::Language, false);
    EXPECT_FALSE(IsPlaying("Language"));
    EXPECT_EQ(FramesUntil([&] { return !sound.IsVoiceLocked(); }), 24);
}

TEST_F(SceneAudioTest, SceneMusicReplacesTheMainMusicExceptAcrossAReload) {
    StartSound();
    // The long-lived user interface with its curtain up, as during a scene change.
    AddScene("Shell", R"({"objects": [
      {"id": "ui", "name": "UIController", "components": [
        {"type": "UIController", "fields": {"_loadingScreen": "curtain"}}]},
      {"id": "curtain", "name": "Curtain", "parent": "ui", "components": [{"type": "LoadingScreen"}]}]})");
    Enter("Shell");
    Quillfin::UI::UIController& ui = *Quillfin::UI::UIController::Instance();
    Engine::GameObject& curtain = *world->Find("Curtain");
    const int curtainFrames =
        static_cast<int>(Quillfin::UI::UIController::LoadingSceneAnimationTime * 30) + 1;
    // A scene without music keeps the main music, and leaves the curtain to others.
    Enter("Plain");
    EXPECT_TRUE(IsPlaying("Main"));
    world->RunFrames(curtainFrames);
    EXPECT_TRUE(curtain.ActiveSelf());
    const double paused = SceneSource("Main")->Time();

    ui.ReloadingScene = true;
    Enter("WithMusic");
    EXPECT_FALSE(ui.ReloadingScene);
    EXPECT_FALSE(IsPlaying("Main"));
    EXPECT_TRUE(IsPlaying("music/scene"));
    EXPECT_FLOAT_EQ(VolumeOf("music/scene"), 0.5f);
    // The music controller said the scene is ready: the curtain goes.
    world->RunFrames(curtainFrames);
    EXPECT_FALSE(curtain.ActiveSelf());

    // Reloading: the main music never comes back in between, the scene's music starts again.
    ui.ReloadingScene = true;
    ASSERT_TRUE(world->LoadSceneNow("WithMusic"));
    EXPECT_FALSE(IsPlaying("Main"));
    world->Tick();
    EXPECT_FALSE(IsPlaying("Main"));
    EXPECT_TRUE(IsPlaying("music/scene"));

    // Leaving for a plain scene: the main music continues where it was paused.
    Enter("Plain");
    EXPECT_TRUE(IsPlaying("Main"));
    EXPECT_NEAR(SceneSource("Main")->Time(), paused + 1.0 / 30, 1e-6);
    EXPECT_FALSE(IsPlaying("music/scene"));
}

TEST_F(SceneAudioTest, ASecondAudiosControllerInTheSceneRemovesItself) {
    StartSound();
    AddScene("Twice", R"({"objects": [
      {"id": 1, "name": "First", "components": [{"type": "AudiosController"}]},
      {"id": 2, "name": "Second", "components": [{"type": "AudiosController"}]}]})");
    Enter("Twice");
    ASSERT_NE(AudiosController::Instance(), nullptr);
    EXPECT_EQ(AudiosController::Instance()->GetGameObject().Name(), "First");
    EXPECT_EQ(world->Find("Second"), nullptr);
    // Gone with its scene.
    Enter("Plain");
    EXPECT_EQ(AudiosController::Instance(), nullptr);
}

}  // namespace
}  // namespace AudioTest
