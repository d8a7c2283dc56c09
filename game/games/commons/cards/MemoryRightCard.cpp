/*
 * Runs the turn of a face-down right card, from opening to the game's Next().
 */
#include "game/games/commons/cards/MemoryRightCard.h"

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

Engine::Routine MemoryRightCard::TurnCardRoutine(bool) {
    if (!BeginTurn()) co_return;
    Trigger(Animations::Turn);
    GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleTouch);
    // 0.75 + 0.5 = 1.25 s; with the 2 s below, Next() comes at 3.25 s, which TimeToNext must match
    // because the asset check relies on it.
    co_await Engine::Wait(Animations::ShowDuration + RightCardDuration);
    PlayParticles();
    GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    co_await Engine::Wait(TurnAnimationDuration);
    StopParticles();
    CallNext();
    DestroyLater();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
