// The settings controls as a child or a parent works them: sliders, languages, the name; and a restart.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "game/audio/Audio.h"
#include "game/audio/SoundController.h"
#include "game/settings/YourNameController.h"
#include "game/settings/tests/SettingsWorld.h"

namespace SettingsTest {
namespace {

using Quillfin::Audio::AudioType;
using Quillfin::Audio::SoundController;

// The volumes of the long-lived sources of one type, as they would sound.
std::vector<float> SourceVolumes(AudioType type) {
    std::vector<float> out;
    SoundController* sound = SoundController::Instance();
    if (!sound) return out;
    std::vector<Engine::Transform*> children = sound->GetTransform().Children();
    for (Engine::Transform* child : children) {
        auto* audio = child->Owner().GetComponent<Quillfin::Audio::Audio>();
        if (audio && audio->Type() == type && audio->Source())
            out.push_back(audio->Source()->Volume() / audio->VolumeFactor());
    }
    return out;
}

class Panel : public SettingsWorld {
protected:
    void SetUp() override {
        SettingsWorld::SetUp();
        Start();
    }
    void TypeName(const std::string& typed) {
        ASSERT_TRUE(Tap("NameField"));
        auto* field = Get<Engine::InputField>("NameField");
        ASSERT_TRUE(field && field->IsFocused());
        input->InjectText(typed);
        world->Tick();
        input->InjectKey(Engine::Key::Enter);
        world->Tick();
    }
};

TEST_F(Panel, ASliderAtTheLeftEndStoresZeroAndSilencesItsType) {
    struct Case {
        const char* row;
        AudioType type;
        const char* key;
    };
    const std::vector<Case> cases = {{"MusicVolume", AudioType::Music, "music-volume"},
                                     {"SoundEffectsVolume", AudioType::SoundEffect, "sound-effects-volume"},
                                     {"VoicesVolume", AudioType::Voice, "voices-volume"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Engine::GameObject* row = Named(c.row);
        ASSERT_NE(row, nullptr);
        auto* slider = row->GetComponentInChildren<Engine::Slider>();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->Value(), 1.0f);  // nothing stored: full volume
        const Engine::Rect r = slider->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
        // From the track's left end to well beyond it: clamped to 0.
        Drag({r.x + 4, r.y + r.h / 2}, {r.x - 200, r.y + r.h / 2});
        EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
        EXPECT_TRUE(store->HasKey(c.key));
        EXPECT_FLOAT_EQ(store->GetFloat(c.key, -1), 0.0f);
        const std::vector<float> volumes = SourceVolumes(c.type);
        ASSERT_FALSE(volumes.empty());
        for (float v : volumes)
            EXPECT_FLOAT_EQ(v, 0.0f);
    }
}

TEST_F(Panel, ANameIsStoredWithoutTheSpacesAroundItAndGreetsTheChild) {
    auto* greeting = Get<Engine::UIText>("Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "Hello!");  // no name yet: neither the name nor the ", "
    TypeName("  Léa Rose   ");
    EXPECT_EQ(store->GetString(Quillfin::UI::Settings::YourNameController::YourNamePrefs, "?"), "Léa Rose");
    EXPECT_EQ(Get<Engine::InputField>("NameField")->Text(), "  Léa Rose   ");
    world->Tick();
    EXPECT_EQ(greeting->Text(), "Hello, Léa Rose!");
}

TEST_F(Panel, ALanguageButtonSelectsAndStoresItsLanguage) {
    auto* fr = Get<Engine::Toggle>("Language-fr");
    auto* en = Get<Engine::Toggle>("Language-en");
    ASSERT_TRUE(fr && en);
    // A first start shows the language in use without choosing it for good.
    EXPECT_TRUE(en->IsOn());
    EXPECT_FALSE(store->HasKey("selected-locale"));
    audio->TakePlays();
    ASSERT_TRUE(Tap("Language-fr"));
    EXPECT_TRUE(fr->IsOn());
    EXPECT_FALSE(en->IsOn());
    EXPECT_EQ(localization->SelectedLocale().code, "fr");
    EXPECT_EQ(store->GetString("selected-locale", ""), "fr");
    world->Tick();
    EXPECT_EQ(Get<Engine::UIText>("Greeting")->Text(), "Bonjour !");
    // The new language speaks, from the long-lived voices when the scene has none of its own.
    bool spoken = false;
    for (const Engine::AudioPlayRecord& play : audio->TakePlays())
        spoken = spoken || play.identifier == static_cast<int>(Quillfin::Audio::AudioIdentifier::Language);
    EXPECT_TRUE(spoken);
}

TEST_F(Panel, SettingsSurviveARestart) {
    auto* voices = Named("VoicesVolume")->GetComponentInChildren<Engine::Slider>();
    const Engine::Rect r = voices->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    TapAt({r.x + r.w * 0.25f, r.y + r.h / 2});
    const float chosen = voices->Value();
    EXPECT_NEAR(chosen, 0.25f, 0.05f);
    ASSERT_TRUE(Tap("Language-de"));
    TypeName("Noah");
    // Hiding the panel writes the settings to disk (as closing it does).
    Named("SettingsPanel")->SetActive(false);
    EXPECT_TRUE(store->IsFlushed());

    Restart();
    EXPECT_EQ(localization->SelectedLocale().code, "de");
    EXPECT_FLOAT_EQ(SoundController::Instance()->VolumeSettings().Voices(), chosen);
    EXPECT_FLOAT_EQ(Named("VoicesVolume")->GetComponentInChildren<Engine::Slider>()->Value(), chosen);
    EXPECT_EQ(Get<Engine::InputField>("NameField")->Text(), "Noah");
    EXPECT_TRUE(Get<Engine::Toggle>("Language-de")->IsOn());
}

}  // namespace
}  // namespace SettingsTest
