#pragma once
// Which of the three volumes applies to a clip.

namespace Quillfin::Audio {

/// Stored by number in scene data.
enum class AudioType : int { Music = 0, SoundEffect = 1, Voice = 2 };

}  // namespace Quillfin::Audio
