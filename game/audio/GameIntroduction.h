#pragma once
// The spoken introduction that explains a game when its scene opens.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillfin::Audio {

/// On an object with an AudioSource holding the sentence; speaks it once, when created, as a voice.
class GameIntroduction : public Engine::Component {
public:
    /// Share (0-1) of the voice volume.
    float VolumeFactor() const { return _volumeFactor; }
    /// The object's audio source, or null.
    Engine::AudioSource* Source() const { return _source.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    float _volumeFactor = 1.0f;
    bool _playWithLock = true;
    Engine::Ref<Engine::AudioSource> _source;
};

}  // namespace Quillfin::Audio
