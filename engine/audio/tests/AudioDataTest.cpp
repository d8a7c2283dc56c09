// AudioSource as scene data and as something a sequence waits on.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldsJson.h"

namespace Engine {
namespace {

TEST(AudioDataTest, AudioSourceLoadsFromDataAndActionListsCallIt) {
    ComponentRegistry registry;
    RegisterAudioComponents(registry);
    World world;
    world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()));
    auto& source = world.CreateObject("Music").AddComponent<AudioSource>();
    EXPECT_EQ(registry.NameOf(source), "AudioSource");

    const auto problems = FieldsFromJson(
        source, {{"_clip", "music/main"}, {"_volume", 0.25}, {"_loop", true}, {"_playOnAwake", false}}, world,
        &registry);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(source.Clip().name, "music/main");
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_EQ(FieldsToJson(source)["_clip"], "music/main");

    source.SetClip(AudioClip::FromSamples("beep", std::vector<std::int16_t>(4410, 100), 1, 44100));
    const ActionMethod* play = registry.FindMethod("AudioSource", "Play");
    ASSERT_NE(play, nullptr);
    play->call(source, nullptr);
    EXPECT_TRUE(source.IsPlaying());
    registry.FindMethod("AudioSource", "SetVolume")->call(source, 0.5);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    registry.FindMethod("AudioSource", "Stop")->call(source, nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

// Waits for a voice the way the voice lock does: until the source no longer plays, checked once per frame.
class VoiceWaiter : public Component {
public:
    Ref<AudioSource> voice;
    std::int64_t endedOnFrame = -1;
    void Begin() { StartRoutine(Wait()); }

private:
    Routine Wait() {
        voice->Play();
        co_await WaitUntil([this] { return !voice || !voice->IsPlaying(); });
        endedOnFrame = GetWorld().FrameCount();
    }
};

TEST(AudioDataTest, AWaitOnAVoiceEndsOnTheFrameAfterItsLastSampleSounded) {
    World world;
    world.AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()));
    auto& object = world.CreateObject("Voice");
    auto& voice = object.AddComponent<AudioSource>();
    voice.SetPlayOnAwake(false);
    // 1.5 s, started between frames 1 and 2: frames 2 to 46 play it, and it ends as frame 46 finishes.
    voice.SetClip(AudioClip::FromSamples("voice", std::vector<std::int16_t>(66150, 100), 1, 44100));
    auto& waiter = object.AddComponent<VoiceWaiter>();
    waiter.voice = &voice;
    world.Tick();  // frame 1
    waiter.Begin();
    world.RunFrames(44);
    EXPECT_TRUE(voice.IsPlaying());
    world.Tick();  // frame 46
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(waiter.endedOnFrame, -1);
    world.Tick();  // the wait is checked once per frame, before the frame's audio
    EXPECT_EQ(waiter.endedOnFrame, 47);
}

}  // namespace
}  // namespace Engine
