#include "game/games/commons/cards/SeriesCard.h"

#include <string>

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

Engine::Routine SeriesCard::TurnCardRoutine(bool) {
    if (!BeginTurn()) co_return;
    // Show, not Turn: the found card stays on the board face up.
    if (Engine::Animator* animator = Animator.Get()) animator->SetTrigger(std::string(Animations::Show));
    co_await Engine::NextFrame();
}

void SeriesCard::EndGame() {
    // The end comes once: a second call must not destroy twice or restart the particles.
    if (_ending) return;
    _ending = true;
    StartRoutine(EndGameRoutine());
}

Engine::Routine SeriesCard::EndGameRoutine() {
    if (Engine::Animator* animator = Animator.Get()) animator->SetTrigger(std::string(Animations::Disappear));
    PlayParticles();
    co_await Engine::Wait(TurnAnimationDuration);
    StopParticles();
    DestroyLater();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
