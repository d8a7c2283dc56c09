#pragma once
// The puzzles and the make-a-friend games as they run headless: the loading scene and its long-lived
// controllers, a profile, physics, input and widgets; pointer events go in through input.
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
#include "game/GameRegistration.h"
#include "game/audio/Audio.h"
#include "game/audio/SoundController.h"
#include "game/games/commons/DragNDropOnGoal.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/GameController.h"
#include "game/games/commons/MovingHelp.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace PuzzlesTest {

using Quillfin::Audio::AudioIdentifier;
using Piece = Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDropOnGoal;

class PuzzlesWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    // Opens the game as its menu button does; returns once the scene is the active one.
    void Open(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, game));
    }
    // The pieces a finger may take: active, draggable, not placed, in scene order.
    std::vector<Piece*> Pieces() {
        std::vector<Piece*> out;
        for (Piece* p : world->FindObjectsOfType<Piece>())
            if (p->Enabled() && p->DragEnabled() && !p->OnGoal && p->GetGameObject().ActiveInHierarchy() &&
                !p->GetGameObject().IsDestroyPending())
                out.push_back(p);
        return out;
    }
    Piece* CurrentPiece() {
        const std::vector<Piece*> all = Pieces();
        return all.empty() ? nullptr : all.front();
    }
    // Waits until a piece is on screen and has started (it records its start position then).
    Piece* WaitForPiece(double seconds = 3) {
        for (int i = 0; i < seconds * kFps && !CurrentPiece(); ++i)
            world->Tick();
        world->Tick();
        return CurrentPiece();
    }
    // Where `piece` belongs: the other active object with its tag that is no piece.
    Engine::GameObject* PlaceOf(const Engine::GameObject& piece) {
        for (Engine::GameObject* o : world->FindObjectsWithTag(piece.Tag()))
            if (o != &piece && !o->GetComponent<Piece>() && o->ActiveInHierarchy() && !o->IsDestroyPending())
                return o;
        return nullptr;
    }
    // Another piece's place on screen.
    Engine::GameObject* OtherPlace(const Engine::GameObject& piece) {
        for (Piece* p : Pieces())
            if (p->GetGameObject().Tag() != piece.Tag())
                if (Engine::GameObject* place = PlaceOf(p->GetGameObject())) return place;
        return nullptr;
    }
    Quillfin::Games::Commons::Help::MovingHelp* Hint() {
        return Quillfin::Utils::ObjectsHelper::GetHelp<Quillfin::Games::Commons::Help::MovingHelp>();
    }
    AudioIdentifier CurrentVoice() {
        auto* sound = Quillfin::Audio::SoundController::Instance();
        Engine::AudioSource* voice = sound ? sound->CurrentVoice() : nullptr;
        auto* audio = voice ? voice->GetGameObject().GetComponent<Quillfin::Audio::Audio>() : nullptr;
        return audio ? audio->Identifier() : AudioIdentifier::None;
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        if (Engine::Camera* camera = Engine::Camera::Main()) return camera->WorldToScreen(p);
        const float ppu = kHeight / 10.0f;
        return {kWidth / 2.0f + p.x * ppu, kHeight / 2.0f - p.y * ppu};
    }
    // One pointer event; the frame runs unless `tick` is false (several fingers in one frame).
    void Pointer(Engine::PointerPhase phase, Engine::Vec2 screen, int finger = 0, bool tick = true) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = screen;
        input->Inject(e);
        if (tick) world->Tick();
    }
    void DragScreen(Engine::Vec2 from, Engine::Vec2 to, int finger = 0) {
        Pointer(Engine::PointerPhase::Began, from, finger);
        constexpr int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / steps;
            Pointer(Engine::PointerPhase::Moved, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k},
                    finger);
        }
        Pointer(Engine::PointerPhase::Moved, to, finger);
        Pointer(Engine::PointerPhase::Ended, to, finger);
    }
    void Drag(Engine::Vec3 from, Engine::Vec3 to) { DragScreen(ToScreen(from), ToScreen(to)); }
    // Drags the piece (the first on screen by default) onto its place; false when there is none.
    bool PlaceCurrent(Piece* piece = nullptr) {
        if (!piece) piece = CurrentPiece();
        if (!piece) return false;
        Engine::GameObject* place = PlaceOf(piece->GetGameObject());
        if (!place) return false;
        Drag(piece->GetTransform().Position(), place->GetTransform().Position());
        return true;
    }
    int Successes(const std::string& game) { return store->GetInt(game + "-successes", 0); }

    GameTest::TestProfile profile{"mossaria-puzzles"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
};

}  // namespace PuzzlesTest
