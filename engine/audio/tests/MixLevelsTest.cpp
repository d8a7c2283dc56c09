// The limiter on the summed mix and the music's step back under a voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixLevels.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

constexpr int kRate = 44100;

// `seconds` of a stereo sine at `amplitude` (full scale 1).
std::vector<float> Sine(float amplitude, double seconds, double hz = 440) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate) * 2);
    for (std::size_t f = 0; f < out.size() / 2; ++f)
        out[2 * f] = out[2 * f + 1] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * f / kRate));
    return out;
}

float Peak(const std::vector<float>& s, std::size_t from = 0) {
    float peak = 0;
    for (std::size_t i = from; i < s.size(); ++i)
        peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST(MixLimiterTest, LeavesAQuietMixAsItIsAndKeepsALoudOneUnderTheCeiling) {
    // Below the ceiling nothing changes, sample for sample.
    auto quiet = Sine(0.8f, 0.5);
    auto copy = quiet;
    MixLimiter limiter;
    limiter.Process(quiet.data(), quiet.size() / 2);
    EXPECT_EQ(quiet, copy);
    EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
    // Three sounds at their own peaks (music, effect, voice) sum to 2.6 times full scale: processed in device
    // buffers of 1024 frames, no sample reaches the ceiling, let alone full scale.
    auto loud = Sine(0.9f, 1.0, 220);
    auto effect = Sine(0.85f, 1.0, 660);
    auto voice = Sine(0.87f, 1.0, 200);
    for (std::size_t i = 0; i < loud.size(); ++i)
        loud[i] += effect[i] + voice[i];
    ASSERT_GT(Peak(loud), 2.0f);
    for (std::size_t f = 0; f < loud.size() / 2; f += 1024)
        limiter.Process(loud.data() + 2 * f, std::min<std::size_t>(1024, loud.size() / 2 - f));
    EXPECT_LE(Peak(loud), MixLimiter::kCeiling + 1e-6f);
    EXPECT_LT(limiter.Gain(), 1.0f);
}

TEST(MixLimiterTest, TheGainComesBackOnceTheLoudPartIsOver) {
    MixLimiter limiter;
    auto burst = Sine(3.0f, 0.1);
    limiter.Process(burst.data(), burst.size() / 2);
    EXPECT_LT(limiter.Gain(), 0.5f);
    // Just after the burst a quiet sound is still turned down; a release time later it passes untouched.
    auto after = Sine(0.5f, MixLimiter::kReleaseSeconds + 0.05);
    auto copy = after;
    limiter.Process(after.data(), after.size() / 2);
    EXPECT_LT(std::fabs(after[2 * 100 + 1]), std::fabs(copy[2 * 100 + 1]));
    EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
    const std::size_t tail = after.size() - 2 * kRate / 100;  // the last 10 ms
    EXPECT_TRUE(std::equal(after.begin() + static_cast<long>(tail), after.end(),
                           copy.begin() + static_cast<long>(tail)));
}

TEST(MusicDuckingTest, StepsDownWhileAVoiceSoundsAndBackAfter) {
    MusicDucking ducking;
    const double frame = 1.0 / 30;
    EXPECT_FLOAT_EQ(ducking.Advance(false, frame), 1.0f);
    // Down within the attack time, never below the depth.
    int frames = 0;
    while (ducking.Db() > MusicDucking::kDepthDb && frames < 100) {
        ducking.Advance(true, frame);
        ++frames;
    }
    EXPECT_LE(frames, static_cast<int>(std::ceil(MusicDucking::kAttackSeconds / frame)) + 1);
    for (int i = 0; i < 60; ++i)
        ducking.Advance(true, frame);
    EXPECT_FLOAT_EQ(ducking.Db(), MusicDucking::kDepthDb);
    EXPECT_NEAR(ducking.Gain(), std::pow(10.0f, MusicDucking::kDepthDb / 20), 1e-6);
    // Back gradually: half way after half the release, whole after all of it.
    const int release = static_cast<int>(std::lround(MusicDucking::kReleaseSeconds / frame));
    for (int i = 0; i < release / 2; ++i)
        ducking.Advance(false, frame);
    EXPECT_NEAR(ducking.Db(), MusicDucking::kDepthDb / 2, 0.5f);
    for (int i = 0; i < release; ++i)
        ducking.Advance(false, frame);
    EXPECT_FLOAT_EQ(ducking.Gain(), 1.0f);
}

class AudioDuckingTest : public ::testing::Test {
protected:
    static constexpr int kMusic = 0, kVoice = 2;
    AudioDuckingTest() {
        auto backend = std::make_unique<SilentAudioBackend>();
        silent = backend.get();
        system = &world.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
        system->SetDucking(kVoice, kMusic);
        system->SetClipDescriber([](const std::string& clip) {
            if (clip == "music") return std::pair{1, kMusic};
            if (clip == "voice") return std::pair{16, kVoice};
            return std::pair{-1, -1};
        });
    }
    AudioSource& MakeSource(const std::string& clip, double seconds) {
        auto& source = world.CreateObject(clip).AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(AudioClip::FromSamples(
            clip, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate), 1000), 1, kRate));
        return source;
    }
    float Heard(const std::string& clip) {
        for (auto& r : system->NowPlaying())
            if (r.clip == clip) return r.volume;
        return -1;
    }

    World world;
    SilentAudioBackend* silent = nullptr;
    AudioSystem* system = nullptr;
};

TEST_F(AudioDuckingTest, TheMusicIsLowerUnderAVoiceAndComesBackAfterIt) {
    auto& music = MakeSource("music", 60);
    music.SetLoop(true);
    music.SetVolume(0.8f);
    auto& voice = MakeSource("voice", 1.0);
    auto& effect = MakeSource("effect", 1.0);
    music.Play();
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(Heard("music"), 0.8f);
    // An effect is no voice: the music stays.
    effect.Play();
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(Heard("music"), 0.8f);
    const float ducked = 0.8f * std::pow(10.0f, MusicDucking::kDepthDb / 20);
    voice.Play();
    world.RunFrames(10);
    EXPECT_NEAR(Heard("music"), ducked, 1e-5);
    EXPECT_NEAR(silent->HeardVolume(0), ducked, 1e-5);  // what the device plays, not only what the log says
    // The game's own volume changes keep the step back.
    music.SetVolume(0.5f);
    EXPECT_NEAR(silent->HeardVolume(0), 0.5f * ducked / 0.8f, 1e-5);
    music.SetVolume(0.8f);
    // A paused voice says nothing: the music comes back; and again once the voice has ended.
    voice.Pause();
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(Heard("music"), 0.8f);
    voice.Play();
    world.RunFrames(40);  // the voice's second to its end, and the music's release after it
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FLOAT_EQ(Heard("music"), 0.8f);
}

TEST_F(AudioDuckingTest, MusicThatStartsUnderAVoiceStartsLow) {
    auto& voice = MakeSource("voice", 2.0);
    voice.PlayOneShot();  // one-shot voices duck too
    world.RunFrames(10);
    auto& music = MakeSource("music", 60);
    music.Play();
    EXPECT_LT(silent->HeardVolume(1), 1.0f);  // voice 0 is the voice, 1 the music
    EXPECT_EQ(system->TakePlays().back().volume, Heard("music"));
}

}  // namespace
}  // namespace Engine
