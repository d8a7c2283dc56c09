#pragma once
// The game's audio component types, for the scene files.

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Audio {

/// Audio, AudioInGame, SoundController, AudiosController, GameIntroduction and MusicController, with the
/// methods action lists may call with an identifier number (SoundController PlayVoiceWithLock and
/// PauseAudio, AudiosController PlayOneShot).
void RegisterGameAudioComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Audio
