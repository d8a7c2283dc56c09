#pragma once
// Registers the audio component types, the methods action lists may call on them, and the clip check.

namespace Engine {

class ComponentRegistry;

/// AudioSource, with the action methods Play, Pause, Stop, PlayOneShot, SetVolume (float) and SetLoop (bool).
void RegisterAudioComponents(ComponentRegistry& registry);

/// Tells `--check-assets` which clip names exist: a name must have its file in the generated audio
/// folder, and a "voices/..." name in every language that has one voice. Call once at start-up.
void AddAudioAssetChecks();

}  // namespace Engine
