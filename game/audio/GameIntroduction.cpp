#include "game/audio/GameIntroduction.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioType.h"
#include "game/audio/SoundController.h"

namespace Quillfin::Audio {

void GameIntroduction::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_volumeFactor", _volumeFactor);
    v.Field("_playWithLock", _playWithLock);
}

void GameIntroduction::Awake() {
    _source = GetGameObject().GetComponent<Engine::AudioSource>();
    Engine::AudioSource* source = _source.Get();
    if (!source) return;
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    source->SetVolume(_volumeFactor * sound->VolumeSettings().Voices());
    // The lock lets the whole explanation be heard; a locked play always goes through, even over the
    // welcome voice.
    if (_playWithLock)
        sound->PlayVoiceWithLock(source);
    else
        sound->PlayVoice(source);
}

}  // namespace Quillfin::Audio
