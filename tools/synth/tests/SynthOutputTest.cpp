// What the synthesiser made in this build: notes in tune, and music that loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace {

const std::filesystem::path kAudio = std::filesystem::path(MOSSARIA_GENERATED_DIR) / "audio";

std::shared_ptr<const Engine::AudioClip> Load(const std::string& name) {
    std::string error;
    auto clip = Engine::AudioClip::LoadWav(kAudio / (name + ".wav"), error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Energy of one frequency over the first `seconds` of the first channel (Goertzel).
double Energy(const Engine::AudioClip& clip, double frequency, double seconds) {
    const std::size_t n = std::min(clip.Frames(), static_cast<std::size_t>(seconds * clip.SampleRate()));
    const double w = 2 * M_PI * frequency / clip.SampleRate();
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double s =
            clip.Samples()[i * static_cast<std::size_t>(clip.Channels())] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

TEST(SynthOutputTest, PianoShellsPlayCToGInTune) {
    const struct {
        const char* clip;
        double hz;
    } notes[] = {{"piano/do", 261.63},
                 {"piano/re", 293.66},
                 {"piano/mi", 329.63},
                 {"piano/fa", 349.23},
                 {"piano/sol", 392.00}};
    for (auto& note : notes) {
        auto clip = Load(note.clip);
        if (!clip) continue;
        EXPECT_GE(clip->Length(), 1.0) << note.clip;
        const double semitone = std::pow(2.0, 1.0 / 12);
        const double at = Energy(*clip, note.hz, 0.5);
        EXPECT_GT(at, 20 * Energy(*clip, note.hz * semitone, 0.5)) << note.clip;
        EXPECT_GT(at, 20 * Energy(*clip, note.hz / semitone, 0.5)) << note.clip;
        // A bell rings out: it ends in silence, so the shell never clicks when it stops.
        EXPECT_LT(std::abs(clip->Samples().back()), 50) << note.clip;
    }
}

TEST(SynthOutputTest, MusicLoopsWithoutAJumpAtTheSeam) {
    for (const char* name : {"music/main", "music/race", "music/calm", "music/spooky", "music/winter"}) {
        auto clip = Load(name);
        if (!clip) continue;
        ASSERT_EQ(clip->Channels(), 2) << name;
        const auto& s = clip->Samples();
        const std::size_t frames = clip->Frames();
        // The step from the last frame to the first is no bigger than the steps inside the music.
        std::vector<int> steps;
        for (std::size_t i = 0; i + 1 < frames; i += 97)
            steps.push_back(std::abs(s[2 * (i + 1)] - s[2 * i]));
        std::sort(steps.begin(), steps.end());
        const int p99 = steps[steps.size() * 99 / 100];
        for (int c = 0; c < 2; ++c) {
            const int seam =
                std::abs(s[static_cast<std::size_t>(c)] - s[2 * (frames - 1) + static_cast<std::size_t>(c)]);
            EXPECT_LE(seam, p99) << name << " channel " << c;
        }
        // And it is music all the way through: no stretch of a second is silent.
        const std::size_t second = static_cast<std::size_t>(clip->SampleRate());
        for (std::size_t start = 0; start + second <= frames; start += second) {
            int peak = 0;
            for (std::size_t i = start; i < start + second; i += 7)
                peak = std::max(peak, std::abs(static_cast<int>(s[2 * i])));
            EXPECT_GT(peak, 1000) << name << " at " << start / second << " s";
        }
    }
    EXPECT_GE(Load("music/main")->Length(), 60.0);
}

}  // namespace
