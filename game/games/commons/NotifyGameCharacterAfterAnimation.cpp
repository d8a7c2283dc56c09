/*
 * Turns the end of an animator state into a call on the GameCharacter beside the animator, looked
 * up afresh at each exit.
 */
#include "game/games/commons/NotifyGameCharacterAfterAnimation.h"

#include "engine/anim/Animator.h"
#include "game/games/commons/GameCharacter.h"

void NotifyGameCharacterAfterAnimation::OnStateExit(Engine::Animator& animator) {
    if (auto* character = animator.GetGameObject().GetComponent<Quillfin::Animation::GameCharacter>())
        character->NotifyEndOfAnimation();
}
