/*
 * Adds the stored volume and an optional automatic start to the base audio's creation step.
 */
#include "game/audio/AudioInGame.h"

#include "engine/scene/Fields.h"
#include "game/audio/SoundController.h"

namespace Quillfin::Audio {

void AudioInGame::VisitFields(Engine::FieldVisitor& v) {
    Audio::VisitFields(v);
    v.Field("_playOnCreate", _playOnCreate);
}

void AudioInGame::Awake() {
    Audio::Awake();
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    // Set before the play below, so the sound starts at its level: factor 0.5 with setting 0.8
    // gives 0.4.
    if (Engine::AudioSource* source = Source())
        source->SetVolume(VolumeFactor() * sound->VolumeSettings().Get(Type()));
    if (_playOnCreate) sound->PlayAudio(this, false);
}

}  // namespace Quillfin::Audio
