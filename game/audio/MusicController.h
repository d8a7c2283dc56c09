#pragma once
// A scene's own music: replaces the main music while the scene is shown, and says the scene is ready.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillfin::Audio {

/// On an object with an AudioSource holding the music. On a reload of the same scene the main music stays
/// paused in between.
class MusicController : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    // Whether this scene paused the main music (only then does leaving it bring the main music back).
    bool _pausedMain = false;
};

}  // namespace Quillfin::Audio
