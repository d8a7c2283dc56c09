#pragma once
// A headless world as the game runs it, with the long-lived sounds (silent backend), the UI controller
// holding the real parental gate, and the real settings controls on a canvas. The preferences live in a
// file of the test's own profile folder, so a second store over it is "the next start".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/GameRegistration.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace SettingsTest {

// The long-lived objects as the loading scene holds them, and the settings controls in a panel.
inline constexpr const char* kStartScene = R"({"objects": [
  {"id": "sound", "use": "SoundController"},
  {"id": "ui", "name": "UIController", "components": [{"type": "UIController"}]},
  {"id": "gate", "use": "ParentalGate", "parent": "ui"},
  {"id": "canvas", "name": "PanelCanvas", "components": [{"type": "Canvas", "fields": {"_sortingOrder": 50}},
    {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}}]},
  {"id": "panel", "name": "SettingsPanel", "parent": "canvas", "components": [{"type": "RectTransform",
    "fields": {"_sizeDelta": [1100, 680]}}]},
  {"id": "controls", "use": "SettingsControls", "parent": "panel"}
]})";

class SettingsWorld : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    // The services and the world of one run, over the profile's files.
    void Boot() {
        OpenStore();
        localization = std::make_unique<Engine::Localization>();
        localization->Initialize(Engine::AssetPaths::AssetsDir() / "strings", store);
        Engine::Localization::SetCurrent(localization.get());
        // A first start speaks English whatever the machine's language.
        if (!store->HasKey("selected-locale")) localization->SelectLocale("en");

        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        audio = &world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        auto& scenes = GameTest::InstallSceneData(*world, true);
        input = &GameTest::AddPlaySystems(*world);
        Quillfin::RegisterGame(*world);
        world->RegisterScene("Start", [&scenes](Engine::World&) {
            Engine::AssetProblems problems;
            scenes.Loader().LoadText(kStartScene, "scenes/Start.json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
    }
    void TearDown() override {
        world.reset();
        Engine::Localization::SetCurrent(nullptr);
        profile.Close();
    }

    // Ends this run and starts the next one over the same profile, up to the start scene's first frames.
    void Restart() {
        world.reset();
        Boot();
        Start();
    }

    // A new store over the profile's file, as the next start of the game reads it.
    void OpenStore() { store = &profile.Open(); }

    // Loads the start scene and runs its first frames (every Start has run).
    void Start() {
        ASSERT_TRUE(world->LoadSceneNow("Start"));
        world->RunFrames(2);
    }

    Engine::GameObject* Named(const std::string& name) { return world->Find(name); }
    template <class T>
    T* Get(const std::string& name) {
        Engine::GameObject* o = Named(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // A finger pressing and releasing at the centre of the named widget, a frame each, as a device would.
    bool Tap(const std::string& name) { return GameTest::Tap(*world, *input, name); }
    bool TapAt(Engine::Vec2 screen) {
        GameTest::TapAt(*world, *input, screen);
        return true;
    }
    // A finger pressing at `from`, sliding to `to` and letting go there, a frame each.
    void Drag(Engine::Vec2 from, Engine::Vec2 to) {
        Engine::PointerEventData e;
        e.screen = from;
        e.phase = Engine::PointerPhase::Began;
        input->Inject(e);
        world->Tick();
        e.screen = to;
        e.phase = Engine::PointerPhase::Moved;
        input->Inject(e);
        world->Tick();
        e.phase = Engine::PointerPhase::Ended;
        input->Inject(e);
        world->Tick();
    }
    // Presses the widget at a fraction of its width (0 left end, 1 right end) and lets go.
    bool TapAlong(const std::string& name, float fraction) {
        auto* rt = Get<Engine::RectTransform>(name);
        if (!rt) return false;
        const Engine::Rect r = rt->ScreenRect();
        return TapAt({r.x + r.w * fraction, r.y + r.h / 2});
    }

    GameTest::TestProfile profile{"mossaria-settings"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::Localization> localization;
    std::unique_ptr<Engine::World> world;
    Engine::AudioSystem* audio = nullptr;
    Engine::InputSystem* input = nullptr;
};

}  // namespace SettingsTest
