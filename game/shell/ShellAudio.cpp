#include "game/shell/ShellAudio.h"

namespace Quillfin::Utils {

// The game's sound controller is not part of this build yet: the shell stays silent until it is.
void ShellAudio::PlayUIClick() {}

void ShellAudio::PlayWelcomeVoice() {}

}  // namespace Quillfin::Utils
