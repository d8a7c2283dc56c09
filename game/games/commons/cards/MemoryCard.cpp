#include "game/games/commons/cards/MemoryCard.h"

#include <string>

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

void MemoryCard::InitializeCardPhase2() {
    StartRoutine(PhaseTwoRoutine());
}

Engine::Routine MemoryCard::PhaseTwoRoutine() {
    ShowCard();
    co_await Engine::Wait(ShowingCardsDuration);
    HideCard();
}

float MemoryCard::InitializationPhase2Duration() const {
    return Animations::ShowDuration + ShowingCardsDuration;
}

void MemoryCard::SelectCard(bool isSelected) {
    // A hide still waiting from an earlier deselection would close the face the child has just opened again.
    StopRoutine(_hideLater);
    if (isSelected)
        ShowCard();
    else
        _hideLater = StartRoutine(HideLaterRoutine());
}

Engine::Routine MemoryCard::HideLaterRoutine() {
    co_await Engine::Wait(ShowCardDelay);
    HideCard();
}

Engine::Routine MemoryCard::TurnCardRoutine(bool playSoundEffect) {
    if (!BeginTurn()) co_return;
    // Turned already, so ShowCard would refuse: the face opens through the animator itself.
    if (Engine::Animator* animator = Animator.Get()) animator->SetTrigger(std::string(Animations::Show));
    co_await Engine::Wait(ShowCardDelay);
    Trigger(Animations::Turn);
    co_await Engine::Wait(TurnSoundEffectDelay);
    PlayParticles();
    if (playSoundEffect) GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    co_await Engine::Wait(TurnAnimationDuration - TurnSoundEffectDelay);
    StopParticles();
    DestroyLater();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
