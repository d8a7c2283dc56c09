/*
 * Drives a relay race card's highlight and its turn, in which particles and sound start together
 * with the trigger.
 */
#include "game/games/commons/cards/RelayRaceCard.h"

#include <string>

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

void RelayRaceCard::SelectCard(bool isSelected) {
    // A turned card keeps its animator for the turn; the Select flag no longer changes.
    if (Turned) return;
    if (Engine::Animator* animator = Animator.Get())
        animator->SetBool(std::string(Animations::Select), isSelected);
}

Engine::Routine RelayRaceCard::TurnCardRoutine(bool) {
    if (!BeginTurn()) co_return;
    Trigger(Animations::Turn);
    PlayParticles();
    GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    // The particles run the full 2 s, with no lead-in to subtract.
    co_await Engine::Wait(TurnAnimationDuration);
    StopParticles();
    DestroyLater();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
