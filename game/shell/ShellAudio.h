#pragma once
// The shell's few sounds (the click and the welcome voice), played through the sound controller when
// the game has one; without one they are silent.
namespace Quillfin::Utils {

/// Static; every call first looks for the sound controller and skips quietly without it.
class ShellAudio {
public:
    /// The user-interface click, as a sound effect.
    static void PlayUIClick();
    /// The welcome voice, with the voice lock.
    static void PlayWelcomeVoice();
};

}  // namespace Quillfin::Utils
