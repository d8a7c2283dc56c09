#pragma once
// The piano games as they run headless: the loading scene and its long-lived controllers, a profile's
// preference store, input and widgets, and the audio play log (with the generated clips, so every note and
// voice is really started); pointer events go in through the input system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistration.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/piano/MusicalNote.h"
#include "game/games/piano/PlayPianoMelodiesController.h"
#include "game/games/piano/ShellNote.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace PianoTest {

namespace Piano = Quillfin::Games::PlayPiano;
using Quillfin::Audio::AudioIdentifier;

/// One sound heard: what and when (game seconds).
struct Heard {
    AudioIdentifier id;
    double at;
};

class PianoWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        audio = &world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        // Drawn for real when a test looks at the layout on a screen of its own size.
        if (drawn)
            world->AddSystem(
                std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, height)));
        input = &GameTest::AddPlaySystems(*world, width, height);
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    // Opens a game by id as its menu button does; the log of sounds starts with its first frame.
    void OpenGame(const std::string& game) {
        Quillfin::Utils::GamesHelper::LoadGame(game);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, Quillfin::Utils::GamesHelper::SceneForGame(game)))
            << game;
        heard.clear();
        Listen();
        // The controller starts on the scene's first frame.
        startedAt = world->GameTime();
        Run(1);
    }
    // Adds the plays since the last call to `heard`.
    void Listen() {
        for (const Engine::AudioPlayRecord& r : audio->TakePlays())
            if (r.identifier >= 0) heard.push_back({static_cast<AudioIdentifier>(r.identifier), r.gameTime});
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world->Tick();
            Listen();
        }
    }
    // The notes heard so far, in order, with their times.
    std::vector<Heard> Notes() const {
        std::vector<Heard> notes;
        for (const Heard& h : heard)
            if (h.id >= AudioIdentifier::Do && h.id <= AudioIdentifier::Sol) notes.push_back(h);
        return notes;
    }
    int TimesHeard(AudioIdentifier id) const {
        int n = 0;
        for (const Heard& h : heard)
            n += h.id == id;
        return n;
    }

    Piano::PlayPianoController* Piano() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<Piano::PlayPianoController>();
    }
    Piano::PlayPianoMelody* Melody() { return dynamic_cast<Piano::PlayPianoMelody*>(Piano()); }
    Piano::ShellNote* Shell(const std::string& note) {
        for (const auto& s : Piano()->Shells())
            if (s && s->Note == note) return s.Get();
        return nullptr;
    }
    Engine::Color Tint(Piano::ShellNote* shell) {
        return shell->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetColor();
    }
    // The note symbols flying (the templates are inactive and never found).
    std::vector<Engine::GameObject*> Symbols() {
        std::vector<Engine::GameObject*> out;
        for (Engine::GameObject* o : world->Objects())
            if (o->ActiveInHierarchy() && !o->IsDestroyPending() && o->GetComponent<Piano::MusicalNote>())
                out.push_back(o);
        return out;
    }

    // Runs until the child's turn; false after `seconds`.
    bool RunUntilChildsTurn(double seconds = 40) {
        for (int i = 0; i < seconds * kFps; ++i) {
            if (Melody() && Melody()->ChildsTurn()) return true;
            Run(1);
        }
        return false;
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        if (Engine::Camera* camera = Engine::Camera::Main()) return camera->WorldToScreen(p);
        const float ppu = kHeight / 10.0f;
        return {kWidth / 2.0f + p.x * ppu, kHeight / 2.0f - p.y * ppu};
    }
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = ToScreen(at);
        input->Inject(e);
    }
    // A finger presses the shell (one frame) and lifts (one frame).
    void Press(Piano::ShellNote* shell) {
        ASSERT_NE(shell, nullptr);
        Pointer(Engine::PointerPhase::Began, shell->GetTransform().Position());
        Run(1);
    }
    void Release(Piano::ShellNote* shell) {
        Pointer(Engine::PointerPhase::Ended, shell->GetTransform().Position());
        Run(1);
    }
    void Touch(Piano::ShellNote* shell) {
        Press(shell);
        Release(shell);
    }
    bool TapSkip() { return GameTest::Tap(*world, *input, "SkipButton"); }

    int width = kWidth;
    int height = kHeight;
    bool drawn = false;
    GameTest::TestProfile profile{"mossaria-piano"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::AudioSystem* audio = nullptr;
    Engine::InputSystem* input = nullptr;
    std::vector<Heard> heard;
    double startedAt = 0;
};

}  // namespace PianoTest
