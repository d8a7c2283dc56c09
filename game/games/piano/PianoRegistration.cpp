/*
 * Ties the names used in scene files to the piano's component types and to the methods scene
 * actions may call. The strings are the contract with those files, so changing one breaks the
 * scenes that use it.
 */
#include "game/games/piano/PianoRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/piano/MusicalNote.h"
#include "game/games/piano/PlayPianoMelodiesController.h"
#include "game/games/piano/ShellNote.h"

namespace Quillfin::Games::PlayPiano {

void RegisterPianoGames(Engine::ComponentRegistry& registry) {
    registry.Register<PlayPianoController>("PlayPianoController");
    // The scene name is not the class name here.
    registry.Register<PlayPianoMelodiesController>("PlayPianoMelodies");
    registry.Register<ShellNote>("ShellNote");
    registry.Register<MusicalNote>("MusicalNote");
    // SkipAnimation is inherited from PlayPianoMelody, so the type argument names the controller
    // it is registered for.
    registry.Method<PlayPianoMelodiesController>("SkipAnimation", &PlayPianoMelody::SkipAnimation);
    registry.Method<PlayPianoController>("PlayNote", &PlayPianoController::PlayNote);
    registry.Method<PlayPianoController>("PlayDo", &PlayPianoController::PlayDo);
    registry.Method<PlayPianoController>("PlayRe", &PlayPianoController::PlayRe);
    registry.Method<PlayPianoController>("PlayMi", &PlayPianoController::PlayMi);
    registry.Method<PlayPianoController>("PlayFa", &PlayPianoController::PlayFa);
    registry.Method<PlayPianoController>("PlaySol", &PlayPianoController::PlaySol);
}

}  // namespace Quillfin::Games::PlayPiano
