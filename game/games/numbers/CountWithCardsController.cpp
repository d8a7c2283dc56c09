/*
 * Lays the listed cards once at random places and then has the child find them one at a time, in
 * list order. _cardsLeft is the queue: its front is the card asked for, shown in the bubble and
 * pointed at by the help, and it is removed when found. StepRoutine() opens a step, SelectCard()
 * closes it and turns the card, and the card's call to Next() starts another step or ends the
 * game. The flags _stepOver and _nextCalled make sure that each found card moves the game on once.
 */
#include "game/games/numbers/CountWithCardsController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/Help.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::Numbers {

using Utils::Animations;

void CountWithCardsController::VisitFields(Engine::FieldVisitor& v) {
    CardsController::VisitFields(v);
    v.Field("_bubble", _bubble);
    v.Field("_mermaidAnimator", _mermaidAnimator);
    v.Field("_initializationDuration", _initializationDuration);
    v.State("BubbleRatio", BubbleRatio);
    v.State("_cardsLeft", _cardsLeft);
    v.State("_currentCard", _currentCard);
    v.State("_picture", _picture);
    v.State("_stepOver", _stepOver);
}

void CountWithCardsController::Start() {
    CardsController::Start();
    // A working copy: each place is taken out once used, so no two cards share one, and
    // CardsPositions stays whole.
    std::vector<Engine::Vec3> positions = CardsPositions;
    if (const Cards::CardsDataController* data = CardsDataController.Get()) {
        // More cards than places: only the first ones are laid, and the game ends after them.
        for (const Cards::CardData& entry : data->GetCardsData()) {
            if (positions.empty()) break;
            const auto index =
                static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(positions.size())));
            // Cards are queued in data order whatever place they get, so the order of asking does
            // not depend on the draw.
            if (Cards::Card* card = InstantiateCard(CardTemplate.Get(), entry, positions[index]))
                _cardsLeft.emplace_back(card);
            positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    StartRoutine(LayRoutine());
}

Engine::Routine CountWithCardsController::LayRoutine() {
    co_await Engine::Wait(_initializationDuration);
    if (TheRightPicture::Bubble* bubble = _bubble.Get()) bubble->Appear();
    StartRoutine(StepRoutine());
}

Engine::Routine CountWithCardsController::StepRoutine() {
    // Touches are shut out before anything changes, as _currentCard is about to name another card.
    Initialized = false;
    _stepOver = false;
    _nextCalled = false;
    // Cleared first, so that a step without a card or a bubble does not keep the last step's card
    // and picture.
    _currentCard = {};
    _picture = {};
    if (!_cardsLeft.empty()) {
        _currentCard = _cardsLeft.front();
        Cards::Card* card = _currentCard.Get();
        if (TheRightPicture::Bubble* bubble = _bubble.Get(); bubble && card)
            if (const Engine::GameObject* picture = card->GetPictureObject())
                _picture = bubble->ShowPicture(*picture, BubbleRatio, true);
        if (Commons::Help::StaticHelp* help = StaticHelp.Get(); help && card)
            help->SetStaticHelp(card->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                                _initializationDuration);
    }
    co_await Engine::Wait(Animations::AppearAnimationDuration);
    Initialized = true;
}

void CountWithCardsController::SelectCard(Cards::Card& card) {
    if (!Initialized || _stepOver || _ended) return;
    Commons::Help::StaticHelp* help = StaticHelp.Get();
    if (help) help->InterruptTimer();
    Cards::Card* current = _currentCard.Get();
    if (current && &card == current) {
        // Set before TurnCard(), since Next() does nothing until it is true. It also refuses
        // further touches during the turn, while Initialized is still true.
        _stepOver = true;
        // The front is the card just found, because StepRoutine() took _currentCard from there and
        // nothing is added later.
        if (!_cardsLeft.empty()) _cardsLeft.erase(_cardsLeft.begin());
        current->TurnCard(false);
        if (Engine::GameObject* picture = _picture.Get())
            if (auto* animator = picture->GetComponent<Engine::Animator>())
                animator->SetTrigger(std::string(Animations::Disappear));
        if (Engine::Animator* mermaid = _mermaidAnimator.Get())
            mermaid->SetTrigger(std::string(Animations::Happy));
        return;
    }
    card.Wrong();
    if (help) help->InitTimer();
}

void CountWithCardsController::Next() {
    // Only the found card moves the game on, once a step.
    if (_ended || !_stepOver || _nextCalled) return;
    // _stepOver stays true until the next step begins, so it cannot stop a second call by itself.
    // This flag is set before StartRoutine() because StepRoutine() clears it; set afterwards, it
    // could stay true and block the next step.
    _nextCalled = true;
    // Cards that went with their scene are not asked for.
    std::erase_if(_cardsLeft, [](const Engine::Ref<Cards::Card>& c) { return !c; });
    if (!_cardsLeft.empty()) {
        StartRoutine(StepRoutine());
        return;
    }
    _ended = true;
    if (TheRightPicture::Bubble* bubble = _bubble.Get()) bubble->Disappear();
    EndGame();
}

}  // namespace Quillfin::Games::Numbers
