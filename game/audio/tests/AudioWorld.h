#pragma once
// A headless world for the game's audio: the silent backend on the game clock, the scene system with the
// audio types, an in-memory preference store, English and French, and short clips of known lengths in a
// generated folder of the test's own (so a voice's real length is known to the frame).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/SceneSystem.h"
#include "game/audio/AudioCatalogue.h"
#include "game/audio/AudioRegistration.h"
#include "game/audio/SoundController.h"
#include "tests/support/TempDir.h"

namespace AudioTest {

using Quillfin::Audio::AudioIdentifier;
using Quillfin::Audio::AudioType;
using Quillfin::Audio::SoundController;

// 3000 samples a second: 100 a frame, so every length below ends exactly on a frame.
constexpr int kRate = 3000;

// Clips by name and length in seconds; everything else in the catalogue has no file (a missing clip).
struct ClipLength {
    const char* file;  // under audio/, without ".wav"
    double seconds;
};
inline const ClipLength kClips[] = {
    {"music/main", 4.0},          {"music/scene", 3.0},        {"effects/click", 0.2},
    {"effects/good-answer", 0.5}, {"voices/en/Welcome", 1.0},  {"voices/fr/Welcome", 1.5},
    {"voices/en/Language", 0.6},  {"voices/fr/Language", 0.6}, {"voices/en/Congrats", 2.0},
    {"voices/fr/Congrats", 2.0},  {"voices/en/Intro", 0.8},    {"voices/fr/Intro", 0.8},
};

class AudioWorld : public ::testing::Test {
protected:
    void SetUp() override {
        _savedGenerated = Engine::AssetPaths::GeneratedDir();
        for (const ClipLength& c : kClips)
            WriteWav(c.file, c.seconds);
        Engine::AssetPaths::SetGeneratedDir(_dir.Path());

        Engine::PreferenceStore::SetCurrent(&store);
        for (const char* code : {"en", "fr"})
            localization.AddLocale({code, code, {}});
        localization.SelectStartupLocale("en", "");
        Engine::Localization::SetCurrent(&localization);

        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        audio = &world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        scenes = &Engine::SceneSystem::Install(*world);
        Engine::RegisterAudioComponents(scenes->Registry());
        Quillfin::Audio::RegisterGameAudioComponents(scenes->Registry());
        // The long-lived sounds exactly as the loading scene has them.
        AddScene("Loading", R"({"objects": [{"id": "sound", "use": "SoundController"}]})");
    }
    void TearDown() override {
        world.reset();
        Engine::Localization::SetCurrent(nullptr);
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::AssetPaths::SetGeneratedDir(_savedGenerated);
    }

    // A scene of the given file text; problems fail the test.
    void AddScene(const std::string& name, std::string text) {
        world->RegisterScene(name, [this, name, text](Engine::World&) {
            Engine::AssetProblems problems;
            scenes->Loader().LoadText(text, "scenes/" + name + ".json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
    }
    // Loads the loading scene and runs its first frame; the sound controller has started.
    SoundController& StartSound() {
        EXPECT_TRUE(world->LoadSceneNow("Loading"));
        world->Tick();
        SoundController* sound = SoundController::Instance();
        EXPECT_NE(sound, nullptr);
        return *sound;
    }
    // Loads a scene now and runs one frame (its Starts).
    void Enter(const std::string& name) {
        ASSERT_TRUE(world->LoadSceneNow(name));
        world->Tick();
    }

    // What sounds now, by catalogue name or clip ("Welcome", "music/scene"), with its volume.
    struct Sounding {
        std::string name;
        float volume;
        bool oneShot;
    };
    std::vector<Sounding> Playing() const {
        std::vector<Sounding> out;
        for (const auto& r : audio->NowPlaying()) {
            const auto* row = Quillfin::Audio::FindAudio(static_cast<AudioIdentifier>(r.identifier));
            out.push_back({row ? row->name : r.clip, r.volume, r.oneShot});
        }
        return out;
    }
    bool IsPlaying(const std::string& name) const {
        for (const auto& s : Playing())
            if (s.name == name) return true;
        return false;
    }
    float VolumeOf(const std::string& name) const {
        for (const auto& s : Playing())
            if (s.name == name) return s.volume;
        return -1;
    }
    // Frames until `done` holds (checked after each frame), at most `limit`; -1 when it never does.
    template <class F>
    int FramesUntil(F done, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            world->Tick();
            if (done()) return i;
        }
        return -1;
    }

    Engine::PreferenceStore store;
    Engine::Localization localization;
    std::unique_ptr<Engine::World> world;
    Engine::AudioSystem* audio = nullptr;
    Engine::SceneSystem* scenes = nullptr;

private:
    void WriteWav(const std::string& name, double seconds) {
        const auto path = _dir / "audio" / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        const auto frames = static_cast<std::uint32_t>(seconds * kRate + 0.5);
        const std::uint32_t data = frames * 2;
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4), u32(36 + data), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(kRate),
            u32(kRate * 2), u16(2), u16(16), out.write("data", 4), u32(data);
        const std::vector<std::int16_t> samples(frames, 1000);
        out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data));
    }

    MossariaTest::TempDir _dir{"mossaria-game-audio"};
    std::filesystem::path _savedGenerated;
};

}  // namespace AudioTest
