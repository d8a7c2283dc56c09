/*
 * Drives the highlight of a couples card and its turn, which ends in the card's destruction
 * without calling the game's Next().
 */
#include "game/games/commons/cards/CoupleCard.h"

#include <string>

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

void CoupleCard::SelectCard(bool isSelected) {
    if (Turned) return;
    if (Engine::Animator* animator = Animator.Get())
        animator->SetBool(std::string(Animations::Select), isSelected);
}

Engine::Routine CoupleCard::TurnCardRoutine(bool) {
    if (!BeginTurn()) co_return;
    Trigger(Animations::Turn);
    co_await Engine::Wait(TurnSoundEffectDelay);
    PlayParticles();
    GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    // The rest of the animation: 2.0 - 0.25 = 1.75 s, so the particles stop 2 s after the trigger.
    co_await Engine::Wait(TurnAnimationDuration - TurnSoundEffectDelay);
    StopParticles();
    DestroyLater();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
