#pragma once
// The three volume sliders of the settings panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioType.h"

namespace Quillfin::UI::Settings {

/// Sliders over 0-1 for music, sound effects and voices (each may be missing). They show the sound
/// controller's volumes whenever they are shown, and follow a volume changed elsewhere (another copy of
/// the controls) while shown; moving one changes and stores that volume at once. Without a sound
/// controller the sliders keep their scene values and change nothing.
class VolumeController : public Engine::Component {
public:
    /// Bound to each slider's value change.
    void UpdateMusicVolume();
    void UpdateSoundEffectsVolume();
    void UpdateVoicesVolume();
    /// Bound to presses on the settings: the "touch" sound.
    void OnClickOnSetting();

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_musicSlider", _musicSlider);
        v.Field("_soundEffectsSlider", _soundEffectsSlider);
        v.Field("_voicesSlider", _voicesSlider);
    }

protected:
    void OnEnable() override { ShowStoredVolumes(); }
    void Start() override { ShowStoredVolumes(); }
    // Three comparisons a frame: the sliders follow a volume set by another copy of the controls.
    void LateUpdate() override { ShowStoredVolumes(); }

private:
    void ShowStoredVolumes();
    static void Show(Engine::Slider* slider, float volume);
    static void Update(Audio::AudioType type, const Engine::Slider* slider);

    Engine::Ref<Engine::Slider> _musicSlider;
    Engine::Ref<Engine::Slider> _soundEffectsSlider;
    Engine::Ref<Engine::Slider> _voicesSlider;
};

}  // namespace Quillfin::UI::Settings
