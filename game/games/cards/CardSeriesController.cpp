/*
 * Plays a memory game on a run of neighbouring cards as a chain of routines. The opening routine
 * lays, shows and hides the cards, then passes to the step routine, which asks for the head of
 * `_cardsLeft` and opens the game to touches. A right touch closes it again and starts the answer
 * routine, which removes the head and calls Next for another step or the end. `Initialized` is the
 * gate for touches, and `_answering` and `_ending` let Next through once for each answer.
 */
#include "game/games/cards/CardSeriesController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/Help.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Commons::GameAudio;
using Utils::Animations;

void CardSeriesController::VisitFields(Engine::FieldVisitor& v) {
    CardsController::VisitFields(v);
    v.Field("_bubble", _bubble);
    v.Field("_mermaidAnimator", _mermaidAnimator);
    v.State("_cards", _cards);
    v.State("_cardsLeft", _cardsLeft);
    v.State("_picture", _picture);
    v.State("StartIndex", _startIndex);
    v.State("BubbleRatio", BubbleRatio);
}

void CardSeriesController::Start() {
    CardsController::Start();
    StartRoutine(InitializationRoutine());
}

Engine::Routine CardSeriesController::InitializationRoutine() {
    const Cards::CardsDataController* data = CardsDataController.Get();
    // Without card data the routine ends here and `Initialized` is not set by it, so touches go on
    // being ignored.
    if (!data) co_return;
    const std::vector<CardData>& list = data->GetCardsData();
    const int count = static_cast<int>(list.size());
    const int positions = static_cast<int>(CardsPositions.size());
    // The upper bound is exclusive. With 10 cards and 4 positions the start is drawn from 0 to 6,
    // and the last possible run is cards 6 to 9.
    _startIndex = count <= positions ? 0 : Engine::Random::Range(0, count - positions + 1);
    _cards.clear();
    int index = _startIndex;
    for (const Engine::Vec3& position : CardsPositions) {
        if (index >= count) break;
        // Read by index each time: the list is the scene's own and stays as it is.
        if (Card* card = InstantiateCard(CardTemplate.Get(), list[static_cast<size_t>(index)], position))
            _cards.emplace_back(card);
        co_await Engine::Wait(WaitBetweenCards);
        ++index;
    }
    // A list of its own: found cards are erased from it, while `_cards` stays whole for the end
    // animation.
    _cardsLeft = Utils::ObjectsHelper::RandomizeList(_cards);
    co_await Engine::Wait(InstantiateCardsDuration);
    for (const Engine::Ref<Card>& ref : _cards) {
        if (Card* card = ref.Get()) {
            card->ShowCard();
            GameAudio::PlaySceneVoice(card->AudioIdentifier);
        }
        // Waits even when a card is gone, so the rhythm stays the same.
        co_await Engine::Wait(ShowDuration);
    }
    for (const Engine::Ref<Card>& ref : _cards) {
        if (Card* card = ref.Get()) card->HideCard();
        co_await Engine::Wait(0.5);
    }
    if (Bubble* bubble = _bubble.Get()) bubble->Appear();
    co_await StepRoutine();
}

void CardSeriesController::ShowInBubble(const Card& card) {
    Bubble* bubble = _bubble.Get();
    const Engine::GameObject* picture = card.GetPictureObject();
    // Emptied when there is nothing to show, so that the answer routine does not dismiss an
    // earlier picture.
    _picture = bubble && picture ? bubble->ShowPicture(*picture, BubbleRatio, false) : nullptr;
}

Engine::Routine CardSeriesController::StepRoutine() {
    // With no card or no bubble nothing is asked, but touches are still opened below.
    if (!_cardsLeft.empty() && _bubble) {
        if (Card* head = _cardsLeft.front().Get()) {
            ShowInBubble(*head);
            if (Commons::Help::StaticHelp* help = StaticHelp.Get())
                help->SetStaticHelp(head->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                                    Commons::Help::Help::WaitLongAnimationTimer);
            co_await Engine::Wait(WaitBeforeSound);
            // The head is looked up again because the card may have been destroyed during the
            // wait.
            if (Card* still = _cardsLeft.empty() ? nullptr : _cardsLeft.front().Get())
                GameAudio::PlaySceneVoice(still->AudioIdentifier);
        }
    }
    // Set only after the name is asked for, so a touch during the wait cannot answer early.
    Initialized = true;
}

void CardSeriesController::SelectCard(Card& card) {
    if (!Initialized) return;
    Commons::Help::StaticHelp* help = StaticHelp.Get();
    if (help) help->InterruptTimer();
    if (!_cardsLeft.empty() && _cardsLeft.front().Get() == &card) {
        // Closed at once, before the routine runs: a second touch during the answer would
        // otherwise start it twice.
        Initialized = false;
        _answering = true;
        // Passed as a Ref, since the routine outlives this call and the card may not.
        StartRoutine(RightAnswerRoutine(Engine::Ref<Card>(&card)));
        return;
    }
    // A card already found is turned: its wrong sequence plays nothing.
    card.Wrong();
    // Only a wrong answer restarts the help timer here; after a right one StepRoutine sets the
    // help for the next card.
    if (help) help->InitTimer();
}

Engine::Routine CardSeriesController::RightAnswerRoutine(Engine::Ref<Card> card) {
    // If the card is gone, its turn and the cheering are skipped, but the series still moves on.
    if (Card* c = card.Get()) {
        c->TurnCard(false);
        co_await Engine::Wait(0.5);
        if (Engine::Animator* mermaid = _mermaidAnimator.Get())
            mermaid->SetTrigger(std::string(Animations::Happy));
        GameAudio::PlayAudio(Audio::AudioIdentifier::GoodAnswer);
    }
    if (Engine::GameObject* picture = _picture.Get())
        if (auto* animator = picture->GetComponent<Engine::Animator>())
            animator->SetTrigger(std::string(Animations::Disappear));
    // Must come before Next, which takes an empty list as the end of the game.
    if (!_cardsLeft.empty()) _cardsLeft.erase(_cardsLeft.begin());
    co_await Engine::Wait(0.5);
    Next();
}

void CardSeriesController::Next() {
    // Only the end of a right answer moves on: a stray call would ask for two cards at once.
    if (_ending || !_answering) return;
    // Cleared before the next routine starts, so a repeated call returns above.
    _answering = false;
    if (_cardsLeft.empty()) {
        _ending = true;
        StartRoutine(EndRoutine());
    } else {
        StartRoutine(StepRoutine());
    }
}

Engine::Routine CardSeriesController::EndRoutine() {
    // Touches stay closed from the last answer on, as no StepRoutine follows to open them.
    if (Bubble* bubble = _bubble.Get()) bubble->Disappear();
    GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    for (const Engine::Ref<Card>& ref : _cards)
        if (Card* card = ref.Get()) card->EndGame();
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
