#include "game/settings/VolumeController.h"

#include "game/audio/SoundController.h"

namespace Quillfin::UI::Settings {

void VolumeController::Start() {
    Audio::SoundController* sound = Audio::SoundController::Instance();
    if (!sound) return;
    const VolumeSettings& volumes = sound->VolumeSettings();
    // Showing the stored values is not a change: nothing is written back.
    if (Engine::Slider* s = _musicSlider.Get()) s->SetValueWithoutNotify(volumes.Music());
    if (Engine::Slider* s = _soundEffectsSlider.Get()) s->SetValueWithoutNotify(volumes.SoundEffects());
    if (Engine::Slider* s = _voicesSlider.Get()) s->SetValueWithoutNotify(volumes.Voices());
}

void VolumeController::UpdateMusicVolume() {
    Update(Audio::AudioType::Music, _musicSlider.Get());
}

void VolumeController::UpdateSoundEffectsVolume() {
    Update(Audio::AudioType::SoundEffect, _soundEffectsSlider.Get());
}

void VolumeController::UpdateVoicesVolume() {
    Update(Audio::AudioType::Voice, _voicesSlider.Get());
}

void VolumeController::Update(Audio::AudioType type, const Engine::Slider* slider) {
    Audio::SoundController* sound = Audio::SoundController::Instance();
    if (!sound || !slider) return;
    sound->UpdateVolume(type, slider->Value(), true);
}

void VolumeController::OnClickOnSetting() {
    if (Audio::SoundController* sound = Audio::SoundController::Instance())
        sound->PlayAudio(Audio::AudioIdentifier::TouchItem, false);
}

}  // namespace Quillfin::UI::Settings
