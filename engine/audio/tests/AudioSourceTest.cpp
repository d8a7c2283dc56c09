// Playback on the silent backend: the same clock the voice lock and every wait on a voice rely on.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// A mono clip of constant samples, its frame count cut to a whole number. Zero seconds gives a
// clip without samples.
std::shared_ptr<const AudioClip> Tone(const std::string& name, double seconds, int rate = 44100) {
    return AudioClip::FromSamples(
        name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate), 1000), 1, rate);
}

// A world with an audio system on the silent backend. Time moves on only when a test runs frames,
// each 1/30 of a second, so the expected positions can be counted in frames.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<SilentAudioBackend>();
        // Taken before the move below, which leaves `backend` empty.
        silent = backend.get();
        system = &world.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
    }
    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, const std::string& name = "Source") {
        auto& source = world.CreateObject(name).AddComponent<AudioSource>();
        // Keeps the first tick from starting the clip, so that each test chooses the moment of
        // Play itself.
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        return source;
    }

    World world;
    // Neither pointer owns anything: the world keeps the system and the system keeps the backend,
    // so both are valid as long as `world` is.
    SilentAudioBackend* silent = nullptr;
    AudioSystem* system = nullptr;
};

TEST_F(AudioSourceTest, IsPlayingTurnsFalseOnTheFrameTheClipEnds) {
    // Lengths that are whole frames and lengths that fall between frames.
    struct Case {
        double seconds;
        int framesStillPlaying;  // after this many frames it still plays; one more and it has ended
    } cases[] = {{1.0, 29}, {0.5, 14}, {2.0, 59}, {1.0 / 30, 0}, {0.05, 1}, {0.99, 29}};
    // 0.05 seconds is 1.5 frames: still playing after one, over after two. 0.99 seconds is 29.7
    // frames and ends on the 30th, just as a full second does.
    for (auto& c : cases) {
        auto& source = MakeSource(Tone("t", c.seconds));
        source.Play();
        world.RunFrames(c.framesStillPlaying);
        EXPECT_TRUE(source.IsPlaying()) << c.seconds;
        world.Tick();
        EXPECT_FALSE(source.IsPlaying()) << c.seconds;
        EXPECT_EQ(source.Time(), 0.0);
    }
    // The sources still exist in the world, so this shows that a finished play gives its voice
    // back by itself.
    EXPECT_EQ(silent->ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayContinuesIt) {
    auto& source = MakeSource(Tone("t", 1.0));
    source.Play();
    world.RunFrames(10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    world.RunFrames(100);  // paused time does not count
    EXPECT_NEAR(source.Time(), 10.0 / 30, 1e-9);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 10.0 / 30, 1e-9);
    // With the 10 frames before the pause this makes 29 of the clip's 30, so the next tick ends
    // it.
    world.RunFrames(19);
    EXPECT_TRUE(source.IsPlaying());
    world.Tick();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsOverAndStopEndsEverything) {
    auto& source = MakeSource(Tone("t", 1.0));
    source.Play();
    world.RunFrames(20);
    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(silent->ActiveVoices(), 1);  // the first play's voice was stopped
    // 49 frames after the first Play, but 29 after the second. The clip lasts 30, so it would be
    // over had the second Play not started again.
    world.RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());

    // A one-shot has a voice of its own, and Stop must end that one together with the main play.
    source.PlayOneShot(Tone("shot", 1.0));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(silent->ActiveVoices(), 0);
    // Play after Stop starts from the beginning, and after a paused Stop too.
    source.Play();
    world.RunFrames(5);
    source.Pause();
    source.Stop();
    source.Play();
    // The five frames played before the pause are forgotten: Stop clears the held position, so
    // Play does not resume.
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainPlay) {
    auto& source = MakeSource(Tone("music", 10.0));
    source.SetLoop(true);
    source.Play();
    auto shortShot = Tone("short", 0.2), longShot = Tone("long", 1.0);
    source.PlayOneShot(longShot);
    world.RunFrames(3);
    source.PlayOneShot(shortShot);
    source.PlayOneShot(shortShot);
    // The music, the long shot and two of the short one: playing the same clip twice gives two
    // voices.
    EXPECT_EQ(silent->ActiveVoices(), 4);
    EXPECT_NEAR(source.Time(), 0.1, 1e-9);  // one-shots do not move the main play
    // 0.2 seconds is six frames.
    world.RunFrames(6);
    EXPECT_EQ(silent->ActiveVoices(), 2);  // the two short ones ended together
    // The long shot has now had 3 + 6 + 21 = 30 frames, its whole second.
    world.RunFrames(21);
    EXPECT_EQ(silent->ActiveVoices(), 1);  // only the music
    EXPECT_TRUE(source.IsPlaying());

    // A one-shot alone keeps the source playing until it ends.
    auto& effects = MakeSource(nullptr, "Effects");
    effects.PlayOneShot(shortShot);
    EXPECT_TRUE(effects.IsPlaying());
    world.RunFrames(6);
    EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingPlayWrapsAroundAndNeverEnds) {
    auto& source = MakeSource(Tone("music", 1.0));
    source.SetLoop(true);
    source.Play();
    // 153 frames are 5.1 seconds; after five whole rounds of the one-second clip the position is
    // 0.1.
    world.RunFrames(30 * 5 + 3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesTheBackendAtOnce) {
    auto& source = MakeSource(Tone("t", 2.0));
    source.Play();
    // The shot's own volume is multiplied by the source's: 0.5 * 0.4 = 0.2. Voices are listed in
    // the order they started, so 0 is the main play and 1 the shot.
    source.PlayOneShot(Tone("shot", 2.0), 0.5f);
    source.SetVolume(0.4f);
    auto playing = system->NowPlaying();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(playing[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(silent->HeardVolume(0), 0.4f);
    EXPECT_FLOAT_EQ(silent->HeardVolume(1), 0.2f);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    EXPECT_FLOAT_EQ(silent->HeardVolume(0), 0.0f);
    source.Pause();
    // No frame has run, so neither sound has ended. The empty list shows that Pause silences the
    // one-shot as well as the main play.
    EXPECT_TRUE(system->NowPlaying().empty());
}

TEST_F(AudioSourceTest, PlayLogNamesEveryPlayOnceAndWhatIsPlayingNow) {
    // Gives a clip's identifier and type for the log, with -1 for both when the clip is unknown.
    system->SetClipDescriber([](const std::string& clip) {
        return clip == "music" ? std::pair{1, 0} : std::pair{-1, -1};
    });
    auto& music = MakeSource(Tone("music", 5.0), "Music");
    auto& voice = MakeSource(Tone("voice", 0.5), "Voice");
    // The describer knows nothing of "voice", so the 16 expected in the log has to come from this
    // label.
    voice.SetLabel(16, 2);
    music.SetLoop(true);
    music.Play();
    world.RunFrames(2);
    voice.Play();
    auto plays = system->TakePlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].object, "Music");
    EXPECT_EQ(plays[0].identifier, 1);
    EXPECT_EQ(plays[0].type, 0);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].identifier, 16);
    EXPECT_DOUBLE_EQ(plays[1].gameTime, 2.0 / 30);
    // Taking the plays empties the log, so a play is reported once.
    EXPECT_TRUE(system->TakePlays().empty());
    // The voice's 0.5 seconds are 15 frames, so it has just ended, while the music has played 2 +
    // 15 = 17.
    world.RunFrames(15);
    auto now = system->NowPlaying();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].clip, "music");
    EXPECT_NEAR(now[0].position, 17.0 / 30, 1e-9);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheComponentAndHidingOrDestroyingStops) {
    auto& object = world.CreateObject("Auto");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Tone("t", 1.0));
    // PlayOnAwake was left at its default here, and the clip is set before this first tick so that
    // there is something to start.
    world.Tick();
    EXPECT_TRUE(source.IsPlaying());
    // Hiding stops the sound at once, with no tick in between; the destroyed object below is
    // checked after one.
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(silent->ActiveVoices(), 0);

    auto& other = MakeSource(Tone("t", 1.0));
    other.Play();
    world.Destroy(other.GetGameObject());
    world.Tick();
    EXPECT_EQ(silent->ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, NothingToPlayIsQuiet) {
    auto& source = MakeSource(nullptr);
    source.Play();
    // Without an argument the source's own clip is used, and here there is none.
    source.PlayOneShot();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
    source.SetClip(AudioClipAsset{"no/such/clip"});
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(Tone("empty", 0));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(system->TakePlays().empty());

    // A world without audio plays nothing and keeps nothing running.
    World bare;
    // `bare` has no AudioSystem, so Play must not leave the source claiming to play: nothing would
    // ever move it to its end, and a wait on it would hang.
    auto& lone = bare.CreateObject().AddComponent<AudioSource>();
    lone.SetClip(Tone("t", 1.0));
    lone.Play();
    EXPECT_FALSE(lone.IsPlaying());
    // Makes the fixture's world the current one again after the second world was created.
    world.MakeCurrent();
}

}  // namespace
}  // namespace Engine
