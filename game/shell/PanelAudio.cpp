#include "game/shell/PanelAudio.h"

namespace Quillfin::Utils {

// The sound controller and the scenes' audio controllers are not part of this build yet: the panels
// stay silent until they are.
void PlaceholderSilence(Audio::AudioIdentifier) {}

void PanelAudio::PlaySoundEffect(Audio::AudioIdentifier id) {
    PlaceholderSilence(id);
}

void PanelAudio::PlayVoiceWithLock(Audio::AudioIdentifier id) {
    PlaceholderSilence(id);
}

void PanelAudio::PlaySceneAudio(Audio::AudioIdentifier id) {
    PlaceholderSilence(id);
}

}  // namespace Quillfin::Utils
