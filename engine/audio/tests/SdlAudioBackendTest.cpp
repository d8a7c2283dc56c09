// The device backend with SDL's dummy driver: the tests run without sound hardware.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioBackend.h"

namespace Engine {
namespace {

TEST(SdlAudioBackendTest, PlaysManyVoicesAtOnceOnChannelsItAddsAsNeeded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = CreateSdlAudioBackend(error);
    if (!backend) GTEST_SKIP() << "no SDL audio here: " << error;
    EXPECT_STREQ(backend->Name(), "sdl");
    // Mono at 22.05 kHz is converted to the device's 44.1 kHz stereo.
    auto clip = AudioClip::FromSamples("tone", std::vector<std::int16_t>(22050, 2000), 1, 22050);
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(backend->Start(clip, 0.5f, i == 0));
    for (int v : voices)
        EXPECT_GE(v, 0);
    backend->Pause(voices[0]);
    backend->SetVolume(voices[1], 2.0f);
    backend->Resume(voices[0]);
    for (int v : voices)
        backend->Stop(v);
    backend->Stop(12345);  // unknown voices are ignored
    EXPECT_EQ(backend->Start(nullptr, 1, false), -1);
    EXPECT_GE(backend->Start(clip, 1, false), 0);
}

}  // namespace
}  // namespace Engine
