/*
 * Keeps three sliders and the sound controller's volumes in step, in both directions.
 * ShowStoredVolumes copies the controller's values to the sliders, while the Update functions send
 * a moved slider's value to the controller.
 */
#include "game/settings/VolumeController.h"

#include "game/audio/SoundController.h"

namespace Quillfin::UI::Settings {

void VolumeController::ShowStoredVolumes() {
    Audio::SoundController* sound = Audio::SoundController::Instance();
    if (!sound) return;
    const VolumeSettings& volumes = sound->VolumeSettings();
    // Showing the stored values is not a change: nothing is written back.
    Show(_musicSlider.Get(), volumes.Music());
    Show(_soundEffectsSlider.Get(), volumes.SoundEffects());
    Show(_voicesSlider.Get(), volumes.Voices());
}

void VolumeController::Show(Engine::Slider* slider, float volume) {
    // Runs every frame through LateUpdate, so an equal value is left alone. Notifying here could
    // call the Update functions and send the shown value back as a change.
    if (slider && slider->Value() != volume) slider->SetValueWithoutNotify(volume);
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
    // Once the controller holds the slider's value, the next ShowStoredVolumes finds them equal
    // and leaves the slider where it was moved.
    sound->UpdateVolume(type, slider->Value(), true);
}

void VolumeController::OnClickOnSetting() {
    if (Audio::SoundController* sound = Audio::SoundController::Instance())
        sound->PlayAudio(Audio::AudioIdentifier::TouchItem, false);
}

}  // namespace Quillfin::UI::Settings
