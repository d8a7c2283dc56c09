/*
 * Carries a card from its first animation to its removal, with Turned as the one-way switch: once
 * MarkTurned sets it, touches, show and hide triggers, wrong answers and a second BeginTurn are
 * refused. A touch is not judged here but handed to the CardsController with the card itself. The
 * longer effects are routines that wait between an animation trigger and its sound, and
 * WrongInProgress keeps the two wrong-answer routines from overlapping.
 */
#include "game/games/commons/cards/Card.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/cards/CardsController.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

void Card::VisitFields(Engine::FieldVisitor& v) {
    v.Field("AudioIdentifier", AudioIdentifier);
    v.Field("Animator", Animator);
    v.Field("Particles", Particles);
    v.Field("Picture", Picture);
    v.State("GameController", GameController);
    v.State("Turned", Turned);
    v.State("WrongInProgress", WrongInProgress);
    v.State("InitializationPhase2Duration", [this] { return InitializationPhase2Duration(); });
}

void Card::Start() {
    // Looked up here and not again; later uses test the reference, so without a controller touches
    // and CallNext have no effect.
    GameController = Utils::ObjectsHelper::GetGameController<CardsController>();
}

void Card::OnPointerDown(const Engine::PointerEventData&) {
    if (Turned) return;
    if (CardsController* game = GameController.Get()) game->SelectCard(*this);
}

float Card::InitializationPhase2Duration() const {
    return Animations::ShowDuration;
}

void Card::Trigger(std::string_view name) {
    if (Engine::Animator* animator = Animator.Get()) animator->SetTrigger(std::string(name));
}

void Card::ShowCard() {
    if (!Turned) Trigger(Animations::Show);
}

void Card::HideCard() {
    if (!Turned) Trigger(Animations::Hide);
}

void Card::Wrong() {
    StartRoutine(WrongRoutine());
}

Engine::Routine Card::WrongRoutine() {
    // A second wrong touch while the card still shakes plays nothing more.
    if (Turned || WrongInProgress) co_return;
    WrongInProgress = true;
    Trigger(Animations::WrongAnswer);
    GameAudio::PlayAudio(Audio::AudioIdentifier::WrongAnswer);
    co_await Engine::Wait(WrongDuration);
    WrongInProgress = false;
}

// Shares its guard and flag with WrongRoutine, so either one shuts out the other. The wrong-answer
// sound is held back for one ShowDuration, and the flag stays set for two ShowDurations plus
// WrongDuration in all.
Engine::Routine Card::FaceDownWrongRoutine() {
    if (Turned || WrongInProgress) co_return;
    WrongInProgress = true;
    Trigger(Animations::WrongAnswer);
    GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleTouch);
    co_await Engine::Wait(Animations::ShowDuration);
    GameAudio::PlayAudio(Audio::AudioIdentifier::WrongAnswer);
    co_await Engine::Wait(Animations::ShowDuration + WrongDuration);
    WrongInProgress = false;
}

void Card::Disappear() {
    if (Turned) return;
    MarkTurned();
    Trigger(Animations::Disappear);
    DestroyLater();
}

void Card::InitializeCardPhase1() {
    // The card comes in as a parameter and not as a capture: a coroutine's frame keeps its
    // parameters, while captures live in the lambda, a temporary that is gone by the time the wait
    // ends.
    StartRoutine([](Card& card) -> Engine::Routine {
        if (card.Turned) co_return;
        card.Trigger(Animations::Initialize);
        co_await Engine::Wait(CardDownDelay);
        GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleExploding);
    }(*this));
}

void Card::TurnCard(bool playSoundEffect) {
    StartRoutine(TurnCardRoutine(playSoundEffect));
}

// Checks and sets Turned with no wait in between, so two routines started in the same frame cannot
// both get true.
bool Card::BeginTurn() {
    if (Turned) return false;
    MarkTurned();
    return true;
}

void Card::MarkTurned() {
    Turned = true;
    // The card stays on screen for a while: a touch on its place belongs to whatever is laid there next.
    if (auto* collider = GetGameObject().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

void Card::DestroyLater() {
    GetWorld().Destroy(GetGameObject(), DestroyDelay);
}

void Card::PlayParticles() {
    if (Engine::ParticleSystem* particles = Particles.Get()) particles->Play();
}

void Card::StopParticles() {
    if (Engine::ParticleSystem* particles = Particles.Get()) particles->Stop();
}

void Card::CallNext() {
    if (CardsController* game = GameController.Get()) game->Next();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
