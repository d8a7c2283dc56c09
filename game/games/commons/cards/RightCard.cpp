/*
 * Loads a right card's own wait and runs its turn, in which Next() and the end of the particles
 * are timed separately.
 */
#include "game/games/commons/cards/RightCard.h"

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

void RightCard::VisitFields(Engine::FieldVisitor& v) {
    Card::VisitFields(v);
    v.Field("_turnWaiting", _turnWaiting);
}

Engine::Routine RightCard::TurnCardRoutine(bool) {
    if (!BeginTurn()) co_return;
    Trigger(Animations::Turn);
    PlayParticles();
    GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    GameAudio::PlaySceneAudio(AudioIdentifier);
    co_await Engine::Wait(_turnWaiting);
    CallNext();
    // Tops the particles up to 2 s: a wait of 0.5 adds 1.5 s here, while a wait of 3.0 adds
    // nothing and they stop right after Next().
    if (_turnWaiting < TurnAnimationDuration) co_await Engine::Wait(TurnAnimationDuration - _turnWaiting);
    StopParticles();
    DestroyLater();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
