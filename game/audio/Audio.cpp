#include "game/audio/Audio.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioCatalogue.h"

namespace Quillfin::Audio {

void Audio::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_identifier", _identifier);
    v.Field("_type", _type);
    v.Field("_volumeFactor", _volumeFactor);
    v.State("Source", _source);
}

void Audio::Awake() {
    _source = GetGameObject().GetComponent<Engine::AudioSource>();
    Engine::AudioSource* source = _source.Get();
    if (!source) return;
    // Only the controllers start these sounds, so that the voice rules hold.
    source->SetPlayOnAwake(false);
    source->SetLoop(_type == AudioType::Music);
    if (source->Clip().Empty())
        if (const AudioClipInfo* row = FindAudio(_identifier))
            source->SetClip(Engine::AudioClipAsset{row->clip});
    // The play log names the sound by the game's identifier.
    source->SetLabel(static_cast<int>(_identifier), static_cast<int>(_type));
}

}  // namespace Quillfin::Audio
