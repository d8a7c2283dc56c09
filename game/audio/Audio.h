#pragma once
// One sound the game plays by identifier: an AudioSource on the same object, with its identifier and type.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioIdentifier.h"
#include "game/audio/AudioType.h"

namespace Quillfin::Audio {

/// Lives on an object with an AudioSource. The sound controller (long-lived sounds) or the scene's audio
/// controller collects these from its children and plays them through the common voice rules.
class Audio : public Engine::Component {
public:
    AudioIdentifier Identifier() const { return _identifier; }
    AudioType Type() const { return _type; }
    /// This clip's share (0-1) of its type's volume.
    float VolumeFactor() const { return _volumeFactor; }
    /// The object's audio source (null when the object has none, or before the creation hook).
    Engine::AudioSource* Source() const { return _source.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    /// Takes the source: no play on its own start, loops exactly for music. A source without a clip gets
    /// its identifier's clip from the catalogue.
    void Awake() override;

private:
    AudioIdentifier _identifier = AudioIdentifier::None;
    AudioType _type = AudioType::SoundEffect;
    float _volumeFactor = 1.0f;
    Engine::Ref<Engine::AudioSource> _source;
};

}  // namespace Quillfin::Audio
