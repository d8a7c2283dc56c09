/*
 * Plays the ending of the round in a fixed order: scenery and characters are started first, then
 * the frame is told to go, and EndGame() follows only after a wait.
 */
#include "game/games/completeimage/FillTheHolesController.h"

#include "engine/core/World.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/MoveAnimation.h"
#include "game/games/commons/MoveLeftOrRight.h"

namespace Quillfin::Games::Puzzles::FillTheHoles {

Engine::Routine FillTheHolesController::EndGameRoutine() {
    MakeSceneryMove();
    EndGameForCharacters();
    if (Commons::Frames::Frame* frame = Frame.Get()) frame->Disappear();
    // Suspends this routine for 3.5 seconds while the world keeps ticking, so the movement and
    // cheering started above can be seen before EndGame().
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

void FillTheHolesController::MakeSceneryMove() {
    Engine::World& world = GetWorld();
    // A scene without movers simply leaves this loop with nothing to do.
    for (Animation::MoveAnimation* mover : world.FindObjectsOfType<Animation::MoveAnimation>())
        mover->PlayMoveAnimation();
    // The swimmers wait with their component disabled.
    for (Commons::Movement::MoveLeftOrRight* swimmer :
         world.FindObjectsOfType<Commons::Movement::MoveLeftOrRight>())
        swimmer->SetEnabled(true);
}

void FillTheHolesController::EndGameForCharacters() {
    for (Animation::GameCharacter* character : GetWorld().FindObjectsOfType<Animation::GameCharacter>()) {
        character->EndGame();
        character->TriggerHappyAnimation();
    }
}

}  // namespace Quillfin::Games::Puzzles::FillTheHoles
