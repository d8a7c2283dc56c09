/*
 * Ties the audio components to the string names under which the registry knows them, and exposes
 * three methods by name as well. The strings are independent of the C++ names: renaming a class
 * leaves them as they are, while changing a string breaks the match with data that uses the old
 * one.
 */
#include "game/audio/AudioRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioInGame.h"
#include "game/audio/AudiosController.h"
#include "game/audio/GameIntroduction.h"
#include "game/audio/MusicController.h"
#include "game/audio/SoundController.h"

namespace Quillfin::Audio {

void RegisterGameAudioComponents(Engine::ComponentRegistry& r) {
    r.Register<Audio>("Audio");
    r.Register<AudioInGame>("AudioInGame");
    r.Register<SoundController>("SoundController");
    // The overload sets need a pick: the identifier forms.
    r.Method<SoundController>("PlayVoiceWithLock", static_cast<void (SoundController::*)(AudioIdentifier)>(
                                                       &SoundController::PlayVoiceWithLock));
    // Not overloaded, so its address needs no cast.
    r.Method<SoundController>("PauseAudio", &SoundController::PauseAudio);
    r.Register<AudiosController>("AudiosController");
    r.Method<AudiosController>("PlayOneShot", &AudiosController::PlayOneShot);
    r.Register<GameIntroduction>("GameIntroduction");
    r.Register<MusicController>("MusicController");
}

}  // namespace Quillfin::Audio
