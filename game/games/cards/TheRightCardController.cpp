/*
 * Plays rounds in which one card matches the picture in the bubble. NewStep draws the right card
 * and its position, shows its picture, lays wrong cards on the remaining positions and starts
 * InitializationRoutine, which must open the round before SelectCard accepts touches. A right
 * touch sets _stepOver and starts SelectRoutine; Next then either begins another round or ends the
 * game. Initialized, _stepOver and _nextCalled together hold the round's stage, and NewStep resets
 * all three.
 */
#include "game/games/cards/TheRightCardController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/Help.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Utils::Animations;

namespace {

// `list` must not be empty, since the result is used as an index; the callers check first.
template <class T>
size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
void EraseAt(std::vector<T>& list, size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void FireOn(Engine::GameObject* o, std::string_view trigger) {
    if (!o) return;
    if (auto* animator = o->GetComponent<Engine::Animator>()) animator->SetTrigger(std::string(trigger));
}

}  // namespace

void TheRightCardController::VisitFields(Engine::FieldVisitor& v) {
    CardsController::VisitFields(v);
    v.Field("InitializationDuration", InitializationDuration);
    v.Field("_bubble", _bubble);
    v.Field("_mermaidAnimator", _mermaidAnimator);
    v.Field("_turnCardWaiting", _turnCardWaiting);
    v.State("BubbleRatio", BubbleRatio);
    v.State("_possibleCardsLeft", _possibleCardsLeft);
    v.State("_cardsPositionsLeft", _cardsPositionsLeft);
    v.State("RightCard", RightCard);
    v.State("WrongCards", WrongCards);
    v.State("_picture", _picture);
    v.State("_stepOver", _stepOver);
}

void TheRightCardController::Start() {
    CardsController::Start();
    NewStep();
}

void TheRightCardController::NewStep() {
    Initialized = false;
    _stepOver = false;
    _nextCalled = false;
    RightCard = {};
    WrongCards.clear();
    _picture = {};
    const Cards::CardsDataController* data = CardsDataController.Get();
    // Copied afresh each round, so pictures used in earlier rounds can come up again.
    _possibleCardsLeft = data ? data->GetCardsData() : std::vector<CardData>{};
    if (_possibleCardsLeft.empty() || CardsPositions.empty()) return;
    _cardsPositionsLeft = CardsPositions;

    const size_t dataIndex = RandomIndex(_possibleCardsLeft);
    const size_t positionIndex = RandomIndex(_cardsPositionsLeft);
    Card* right = InstantiateCard(CardTemplate.Get(), _possibleCardsLeft[dataIndex],
                                  _cardsPositionsLeft[positionIndex]);
    RightCard = right;
    // The right card's data and place leave both lists, so no wrong card is drawn from the same
    // entry or laid on the same spot. With three positions and five cards, one right and two wrong
    // cards are laid and two entries stay unused.
    EraseAt(_possibleCardsLeft, dataIndex);
    EraseAt(_cardsPositionsLeft, positionIndex);
    if (Bubble* bubble = _bubble.Get(); bubble && right)
        if (const Engine::GameObject* picture = right->GetPictureObject())
            _picture = bubble->ShowPicture(*picture, BubbleRatio, true);

    for (const Engine::Vec3& position : _cardsPositionsLeft) {
        if (_possibleCardsLeft.empty()) break;
        const size_t index = RandomIndex(_possibleCardsLeft);
        // A template that makes no card lays nothing; the position simply stays empty.
        if (Card* wrong = InstantiateCard(CardTemplate.Get(), _possibleCardsLeft[index], position))
            WrongCards.emplace_back(wrong);
        EraseAt(_possibleCardsLeft, index);
    }
    StartRoutine(InitializationRoutine());
}

// Initialized is set only after the wait; until then SelectCard ignores touches. An override has
// to set it itself, or the round stays closed.
Engine::Routine TheRightCardController::InitializationRoutine() {
    if (Commons::Help::StaticHelp* help = StaticHelp.Get(); help && RightCard)
        help->SetStaticHelp(RightCard->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                            InitializationDuration);
    co_await Engine::Wait(InitializationDuration);
    // The right card may be gone with a broken template: a round nobody can answer never opens.
    if (RightCard) Initialized = true;
}

void TheRightCardController::SelectCard(Card& card) {
    if (!Initialized || _stepOver) return;
    Commons::Help::StaticHelp* help = StaticHelp.Get();
    if (help) help->InterruptTimer();
    if (&card == RightCard.Get()) {
        // Set before the routine starts: it refuses further touches and is also what lets Next
        // accept this round.
        _stepOver = true;
        StartRoutine(SelectRoutine(Engine::Ref<Card>(&card)));
    } else {
        card.Wrong();
        if (help) help->InitTimer();
    }
}

// NewStep clears WrongCards and _picture, and Next may run it during the wait. Without the copies
// taken here, the old cards would stay and the new round's would be sent away.
Engine::Routine TheRightCardController::SelectRoutine(Engine::Ref<Card> card) {
    // This round's cards, kept aside: whatever comes after the wait, only they leave.
    const std::vector<Engine::Ref<Card>> wrongCards = WrongCards;
    const Engine::Ref<Engine::GameObject> picture = _picture;
    if (Card* right = card.Get()) right->TurnCard(false);
    co_await Engine::Wait(_turnCardWaiting);
    FireOn(picture.Get(), Animations::Disappear);
    for (const Engine::Ref<Card>& wrong : wrongCards)
        if (Card* c = wrong.Get()) c->Disappear();
    if (Engine::Animator* mermaid = _mermaidAnimator.Get())
        mermaid->SetTrigger(std::string(Animations::Happy));
}

// With Score at 2, the first right answer leaves 1 and lays a new round; the second leaves 0, so
// the bubble goes and the game ends. NewStep clears _nextCalled for the round it lays.
void TheRightCardController::Next() {
    // Only the answered round's right card moves the game on, and only once.
    if (_ended || !_stepOver || _nextCalled) return;
    _nextCalled = true;
    DecrementScore();
    if (Score() > 0) {
        NewStep();
        return;
    }
    _ended = true;
    if (Bubble* bubble = _bubble.Get()) bubble->Disappear();
    EndGame();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
