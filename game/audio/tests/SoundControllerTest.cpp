// The long-lived sounds: the voice lock, the stored volumes, quiet failures and the spoken language.
#include "game/audio/tests/AudioWorld.h"

namespace AudioTest {
namespace {

using SoundControllerTest = AudioWorld;

TEST_F(SoundControllerTest, TheTemplateHoldsEveryCatalogueSoundWithItsClipAndType) {
    StartSound();
    Engine::GameObject* root = world->Find("SoundController");
    ASSERT_NE(root, nullptr);
    const auto audios = root->GetComponentsInChildren<Quillfin::Audio::Audio>();
    ASSERT_EQ(audios.size(), Quillfin::Audio::AudioCatalogue().size());
    for (const auto& row : Quillfin::Audio::AudioCatalogue()) {
        const Quillfin::Audio::Audio* found = nullptr;
        for (const auto* a : audios)
            if (a->Identifier() == row.identifier) found = a;
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->Type(), row.type) << row.name;
        ASSERT_NE(found->Source(), nullptr) << row.name;
        EXPECT_EQ(found->Source()->Clip().name, row.clip) << row.name;
        EXPECT_EQ(found->Source()->Loop(), row.type == AudioType::Music) << row.name;
    }
}

TEST_F(SoundControllerTest, StartupPlaysTheMainMusicAtTheStoredVolumes) {
    struct Case {
        const char* what;
        float music, effects, voices;  // stored; NaN: absent
        float wantMusic, wantEffects, wantVoices;
    };
    const float absent = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"nothing stored", absent, absent, absent, 1, 1, 1},
        {"stored values", 0.3f, 0.5f, 0.25f, 0.3f, 0.5f, 0.25f},
        {"out of range keeps the default", 1.5f, -0.2f, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const std::pair<const char*, float> stored[] = {{SoundController::MusicVolumeId, c.music},
                                                        {SoundController::SoundEffectsVolumeId, c.effects},
                                                        {SoundController::VoicesVolumeId, c.voices}};
        for (auto [key, value] : stored)
            if (!std::isnan(value)) store.SetFloat(key, value);
        SoundController& sound = StartSound();
        EXPECT_FLOAT_EQ(sound.VolumeSettings().Music(), c.wantMusic);
        EXPECT_FLOAT_EQ(sound.VolumeSettings().SoundEffects(), c.wantEffects);
        EXPECT_FLOAT_EQ(sound.VolumeSettings().Voices(), c.wantVoices);
        // The main music sits at its share (0.6) of the music volume.
        EXPECT_FLOAT_EQ(VolumeOf("Main"), 0.6f * c.wantMusic);
        sound.PlayAudio(AudioIdentifier::UI, false);
        sound.PlayAudio(AudioIdentifier::Welcome, false);
        EXPECT_FLOAT_EQ(VolumeOf("UI"), c.wantEffects);
        EXPECT_FLOAT_EQ(VolumeOf("Welcome"), c.wantVoices);
    }
}

TEST_F(SoundControllerTest, TheVoiceLockLastsTheVoicesRealLengthAndDropsOrdinaryVoices) {
    SoundController& sound = StartSound();
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    EXPECT_TRUE(sound.IsVoiceLocked());
    sound.PlayAudio(AudioIdentifier::Language, false);
    // A sound effect is no voice: the lock lets it through.
    sound.PlayAudio(AudioIdentifier::UI, false);
    EXPECT_TRUE(IsPlaying("Welcome"));
    EXPECT_FALSE(IsPlaying("Language"));
    EXPECT_TRUE(IsPlaying("UI"));

    // Welcome lasts 1.0 s: 30 frames; the lock is checked once per frame, so it opens on the next one.
    EXPECT_EQ(FramesUntil([&] { return !IsPlaying("Welcome"); }), 30);
    EXPECT_TRUE(sound.IsVoiceLocked());
    world->Tick();
    EXPECT_FALSE(sound.IsVoiceLocked());
    sound.PlayAudio(AudioIdentifier::Language, false);
    EXPECT_TRUE(IsPlaying("Language"));
}

TEST_F(SoundControllerTest, AVoicePassedThroughTheLockStopsTheLockedOneWithoutTakingTheLock) {
    SoundController& sound = StartSound();
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    world->Tick();
    sound.PlayAudio(AudioIdentifier::Language, true);
    EXPECT_FALSE(IsPlaying("Welcome"));
    EXPECT_TRUE(IsPlaying("Language"));
    world->Tick();
    EXPECT_FALSE(sound.IsVoiceLocked());
    // An ordinary voice now cuts Language off: it never held the lock.
    sound.PlayAudio(AudioIdentifier::Congrats, false);
    EXPECT_FALSE(IsPlaying("Language"));
    EXPECT_TRUE(IsPlaying("Congrats"));
}

TEST_F(SoundControllerTest, ASecondLockedVoiceCutsTheFirstAndKeepsTheLockUntilItEnds) {
    SoundController& sound = StartSound();
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    world->RunFrames(5);
    sound.PlayVoiceWithLock(AudioIdentifier::Congrats);  // 2.0 s
    EXPECT_FALSE(IsPlaying("Welcome"));
    EXPECT_TRUE(IsPlaying("Congrats"));
    // The first lock's wait ends at once (its voice was stopped); the second voice must still be heard out.
    world->RunFrames(3);
    EXPECT_TRUE(sound.IsVoiceLocked());
    sound.PlayAudio(AudioIdentifier::Language, false);
    EXPECT_TRUE(IsPlaying("Congrats"));
    EXPECT_FALSE(IsPlaying("Language"));
    EXPECT_EQ(FramesUntil([&] { return !sound.IsVoiceLocked(); }), 60 - 3 + 1);
}

TEST_F(SoundControllerTest, UpdateVolumeSetsTheTypesSourcesAndStoresWithoutFlushing) {
    SoundController& sound = StartSound();
    sound.PlayAudio(AudioIdentifier::UI, false);
    store.Flush();
    sound.UpdateVolume(AudioType::Music, 0.3f, true);
    EXPECT_FLOAT_EQ(store.GetFloat(SoundController::MusicVolumeId, -1), 0.3f);
    EXPECT_FALSE(store.IsFlushed());
    EXPECT_FLOAT_EQ(VolumeOf("Main"), 0.6f * 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf("UI"), 1.0f);

    // A slider at 0 silences its type, at once for what already sounds.
    sound.UpdateVolume(AudioType::SoundEffect, 0, false);
    EXPECT_FLOAT_EQ(VolumeOf("UI"), 0);
    EXPECT_FALSE(store.HasKey(SoundController::SoundEffectsVolumeId));

    // Outside 0-1 is no volume: nothing changes, nothing is stored.
    for (float bad : {1.5f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        sound.UpdateVolume(AudioType::Music, bad, true);
        EXPECT_FLOAT_EQ(sound.VolumeSettings().Music(), 0.3f);
        EXPECT_FLOAT_EQ(store.GetFloat(SoundController::MusicVolumeId, -1), 0.3f);
        EXPECT_FLOAT_EQ(VolumeOf("Main"), 0.6f * 0.3f);
    }
}

TEST_F(SoundControllerTest, MissingIdentifiersAndClipsAreQuietNoOps) {
    SoundController& sound = StartSound();
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    const auto before = Playing().size();
    // None, an unassigned number, and Photo, whose clip has no file here.
    for (int number : {0, 19, 24, 28, 9999, static_cast<int>(AudioIdentifier::Photo)}) {
        SCOPED_TRACE(number);
        const auto id = static_cast<AudioIdentifier>(number);
        sound.PlayAudio(id, true);
        sound.PlayVoiceWithLock(id);
        sound.PauseAudio(id);
        EXPECT_EQ(Playing().size(), before);
        EXPECT_TRUE(IsPlaying("Welcome"));
    }
    sound.PlayAudio(nullptr, true);
    sound.PlayVoice(nullptr);
    sound.PlayVoiceWithLock(static_cast<Engine::AudioSource*>(nullptr));
    EXPECT_EQ(FramesUntil([&] { return !sound.IsVoiceLocked(); }), 31);
}

TEST_F(SoundControllerTest, VoicesSpeakTheSelectedLanguageAndSwitchWithIt) {
    SoundController& sound = StartSound();
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    EXPECT_DOUBLE_EQ(sound.CurrentVoice()->ClipLength(), 1.0);
    EXPECT_EQ(FramesUntil([&] { return !sound.IsVoiceLocked(); }), 31);

    ASSERT_TRUE(localization.SelectLocale("fr"));
    sound.PlayVoiceWithLock(AudioIdentifier::Welcome);
    // The French sentence is longer (1.5 s), and the lock waits for all of it.
    EXPECT_DOUBLE_EQ(sound.CurrentVoice()->ClipLength(), 1.5);
    EXPECT_EQ(FramesUntil([&] { return !sound.IsVoiceLocked(); }), 46);
}

TEST_F(SoundControllerTest, ASecondCopyRemovesItselfAndTheFirstKeepsPlaying) {
    SoundController& sound = StartSound();
    world->RunFrames(10);
    const double position = audio->NowPlaying().at(0).position;
    Enter("Loading");
    EXPECT_EQ(SoundController::Instance(), &sound);
    int controllers = 0;
    for (auto* o : world->FindObjectsOfType<SoundController>())
        controllers += o != nullptr;
    EXPECT_EQ(controllers, 1);
    // The main music was not started over.
    ASSERT_TRUE(IsPlaying("Main"));
    EXPECT_GT(audio->NowPlaying().at(0).position, position);
}

}  // namespace
}  // namespace AudioTest
