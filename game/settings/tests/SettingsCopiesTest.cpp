// Two copies of the settings controls, the long-lived panel and the parents' area: each shows what is stored
// whenever it is shown, and follows a change made in the other while both are up.
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundController.h"
#include "game/settings/HelpPages.h"
#include "game/settings/tests/SettingsWorld.h"

namespace SettingsTest {
namespace {

using Quillfin::Audio::SoundController;

// The controls in a panel under the UI controller's object, so that they live on across scenes as the
// game's long-lived settings panel does.
constexpr const char* kLongLivedScene = R"({"objects": [
  {"id": "sound", "use": "SoundController"},
  {"id": "ui", "name": "UIController", "components": [{"type": "UIController"}]},
  {"id": "canvas", "name": "PanelCanvas", "parent": "ui", "components": [
    {"type": "Canvas", "fields": {"_sortingOrder": 50}},
    {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}}]},
  {"id": "panel", "name": "SettingsPanel", "parent": "canvas", "components": [{"type": "RectTransform",
    "fields": {"_sizeDelta": [1100, 680]}}]},
  {"id": "controls", "use": "SettingsControls", "parent": "panel"}
]})";

// The active descendant of `root` (or root itself) with that name.
Engine::GameObject* FindUnder(Engine::GameObject& root, const std::string& name) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.Name() == name) return &root;
    for (Engine::Transform* child : root.GetTransform().Children())
        if (Engine::GameObject* found = FindUnder(child->Owner(), name)) return found;
    return nullptr;
}

class Copies : public SettingsWorld {
protected:
    void SetUp() override {
        SettingsWorld::SetUp();
        world->RegisterScene("LongLived", [this](Engine::World&) {
            Engine::AssetProblems problems;
            Engine::SceneSystem::Of(*world)->Loader().LoadText(kLongLivedScene, "scenes/LongLived.json",
                                                               problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        ASSERT_TRUE(world->LoadSceneNow("LongLived"));
        world->RunFrames(2);
        panel = Named("SettingsPanel");
        ASSERT_NE(panel, nullptr);
        // Seen once, then closed, as after a first game.
        panel->SetActive(false);
        world->Tick();
        // The parents' area, on its settings page.
        ASSERT_TRUE(world->LoadSceneNow("Help"));
        world->Tick();
        auto* pages = world->FindObjectOfType<Quillfin::UI::Help::HelpPages>();
        ASSERT_NE(pages, nullptr);
        for (int page = 0; page < 8 && !Named("SettingsControls"); ++page) {
            pages->ShowPage(page);
            world->Tick();
        }
        help = Named("SettingsControls");
        ASSERT_NE(help, nullptr);
    }

    template <class T>
    T* In(Engine::GameObject* root, const std::string& name) {
        Engine::GameObject* o = root ? FindUnder(*root, name) : nullptr;
        return o ? o->GetComponentInChildren<T>() : nullptr;
    }
    Engine::Rect RectOf(Engine::GameObject* root, const std::string& name) {
        Engine::GameObject* o = root ? FindUnder(*root, name) : nullptr;
        auto* rt = o ? o->GetComponent<Engine::RectTransform>() : nullptr;
        return rt ? rt->ScreenRect() : Engine::Rect{};
    }
    // Presses the centre of a copy's widget.
    void TapIn(Engine::GameObject* root, const std::string& name) {
        const Engine::Rect r = RectOf(root, name);
        ASSERT_GT(r.w, 0) << name;
        TapAt({r.x + r.w / 2, r.y + r.h / 2});
    }
    // The screen rectangle of a volume row's slider.
    Engine::Rect SliderRect(Engine::GameObject* root, const std::string& row) {
        auto* slider = In<Engine::Slider>(root, row);
        auto* rt = slider ? slider->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
        return rt ? rt->ScreenRect() : Engine::Rect{};
    }
    void TypeNameIn(Engine::GameObject* root, const std::string& typed) {
        TapIn(root, "NameField");
        auto* field = In<Engine::InputField>(root, "NameField");
        ASSERT_TRUE(field && field->IsFocused());
        // Rubs out what the field shows, one key a frame, then types.
        for (size_t i = field->Text().size(); i > 0; --i) {
            input->InjectKey(Engine::Key::Backspace);
            world->Tick();
        }
        input->InjectText(typed);
        world->Tick();
        input->InjectKey(Engine::Key::Enter);
        world->Tick();
    }
    float MusicShown(Engine::GameObject* root) {
        auto* slider = In<Engine::Slider>(root, "MusicVolume");
        return slider ? slider->Value() : -1.0f;
    }
    bool LanguageShown(Engine::GameObject* root, const std::string& code) {
        auto* toggle = In<Engine::Toggle>(root, "Language-" + code);
        return toggle && toggle->IsOn();
    }
    std::string NameShown(Engine::GameObject* root) {
        auto* field = In<Engine::InputField>(root, "NameField");
        return field ? field->Text() : "?";
    }

    Engine::GameObject* panel = nullptr;
    Engine::GameObject* help = nullptr;
};

TEST_F(Copies, EachCopyShowsWhatTheOtherChanged) {
    // In the parents' area, with the panel closed: music off, French, a name.
    const Engine::Rect music = SliderRect(help, "MusicVolume");
    ASSERT_GT(music.w, 0);
    Drag({music.x + 4, music.y + music.h / 2}, {music.x - 200, music.y + music.h / 2});
    TapIn(help, "Language-fr");
    TypeNameIn(help, "Noah");
    ASSERT_FLOAT_EQ(SoundController::Instance()->VolumeSettings().Music(), 0.0f);
    ASSERT_EQ(localization->SelectedLocale().code, "fr");

    // The panel opens over it: it shows the stored values, not the ones it had when last seen.
    panel->SetActive(true);
    world->Tick();
    EXPECT_FLOAT_EQ(MusicShown(panel), 0.0f);
    EXPECT_TRUE(LanguageShown(panel, "fr"));
    EXPECT_FALSE(LanguageShown(panel, "en"));
    EXPECT_EQ(NameShown(panel), "Noah");

    // Changed in the panel, while the parents' area stays up beneath it: that copy follows.
    const Engine::Rect panelMusic = SliderRect(panel, "MusicVolume");
    ASSERT_GT(panelMusic.w, 0);
    TapAt({panelMusic.x + panelMusic.w / 2, panelMusic.y + panelMusic.h / 2});
    const float chosen = SoundController::Instance()->VolumeSettings().Music();
    EXPECT_NEAR(chosen, 0.5f, 0.1f);
    TapIn(panel, "Language-de");
    TypeNameIn(panel, "Mia");
    panel->SetActive(false);
    world->Tick();
    EXPECT_FLOAT_EQ(MusicShown(help), chosen);
    EXPECT_TRUE(LanguageShown(help, "de"));
    EXPECT_FALSE(LanguageShown(help, "fr"));
    EXPECT_FALSE(LanguageShown(help, "en"));
    EXPECT_EQ(NameShown(help), "Mia");
    EXPECT_EQ(store->GetString("your-name", ""), "Mia");
    EXPECT_EQ(store->GetString("selected-locale", ""), "de");
}

}  // namespace
}  // namespace SettingsTest
