/*
 * Deals couples of cards at random places and lets the player match them. Start draws the
 * pictures, gives both cards of a couple the same tag and starts the opening routine, which
 * presents the cards and then sets `Initialized`. From then on SelectCard compares the touched
 * card with `_selectedCard` by tag and takes found couples out of `_cardsLeft`. When that list is
 * empty, the end routine waits and ends the game.
 */
#include "game/games/cards/FindCouplesController.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::TheRightPicture::Cards {

namespace {

// The list must not be empty; both loops in Start check that before calling. The upper bound is
// exclusive, so 3 items give 0, 1 or 2.
template <class T>
size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
void EraseAt(std::vector<T>& list, size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void FindCouplesController::VisitFields(Engine::FieldVisitor& v) {
    CardsController::VisitFields(v);
    v.State("InitializationPhase1Delay", [] { return static_cast<float>(InitializationPhase1Delay); });
    v.State("InitializationPhase1Duration", [] { return static_cast<float>(InitializationPhase1Duration); });
    v.State("EndGameWaiting", [] { return static_cast<float>(EndGameWaiting); });
    v.State("NbInstancesByCard", NbInstancesByCard);
    v.State("_chosenCards", _chosenCards);
    v.State("_cardsLeft", _cardsLeft);
    v.State("_selectedCard", _selectedCard);
    v.State("initialized", Initialized);
}

// Sorts the given list in place and returns that same list: smaller y first, then smaller x. Cards
// at (2, -1), (-2, 1) and (-2, -1) come out as (-2, -1), (2, -1), (-2, 1). An empty reference
// counts as the origin, which keeps the comparison consistent.
std::vector<Engine::Ref<Card>>& FindCouplesController::SortCardsByPosition(
    std::vector<Engine::Ref<Card>>& listToSort) {
    auto key = [](const Engine::Ref<Card>& c) { return c ? c->GetTransform().Position() : Engine::Vec3{}; };
    std::stable_sort(listToSort.begin(), listToSort.end(),
                     [&](const Engine::Ref<Card>& a, const Engine::Ref<Card>& b) {
                         const Engine::Vec3 pa = key(a), pb = key(b);
                         return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
                     });
    return listToSort;
}

void FindCouplesController::Start() {
    CardsController::Start();
    const Cards::CardsDataController* data = CardsDataController.Get();
    // A copy, because drawn pictures are erased from it so that no entry is chosen twice; the
    // scene's own list stays whole.
    std::vector<CardData> copy = data ? data->GetCardsData() : std::vector<CardData>{};
    // An odd count of places leaves one empty; fewer pictures than couples leave more.
    for (size_t i = 0; i < CardsPositions.size() / 2 && !copy.empty(); ++i) {
        const size_t index = RandomIndex(copy);
        _chosenCards.push_back(copy[index]);
        EraseAt(copy, index);
    }
    // Also a copy used up by drawing, so two cards never get the same entry.
    std::vector<Engine::Vec3> positions = CardsPositions;
    int couple = 1;
    for (const CardData& picture : _chosenCards) {
        // The tag alone makes two cards a couple: the first couple gets the prefix with 1, the
        // second with 2, and so on.
        const std::string tag = std::string(Utils::Tags::TagPrefix) + std::to_string(couple++);
        for (int n = 0; n < NbInstancesByCard && !positions.empty(); ++n) {
            const size_t index = RandomIndex(positions);
            Card* card = InstantiateCard(CardTemplate.Get(), picture, positions[index]);
            EraseAt(positions, index);
            // The place is already used up here, so a card that could not be made leaves a gap.
            if (!card) continue;
            card->GetGameObject().SetTag(tag);
            _cardsLeft.emplace_back(card);
        }
    }
    // The cards were added couple by couple; presented in that order, twins would open one after
    // the other and give the answer away.
    SortCardsByPosition(_cardsLeft);
    StartRoutine(InitializationRoutine());
}

Engine::Routine FindCouplesController::InitializationRoutine() {
    // Copied: the list may not change meanwhile, but a card may be destroyed with its scene.
    const std::vector<Engine::Ref<Card>> cards = _cardsLeft;
    for (const Engine::Ref<Card>& card : cards) {
        if (Card* c = card.Get()) c->InitializeCardPhase1();
        co_await Engine::Wait(InitializationPhase1Delay);
    }
    // The loop has already waited one delay after the last card began, so the rest brings that
    // card to its full phase 1 duration.
    co_await Engine::Wait(InitializationPhase1Duration - InitializationPhase1Delay);
    for (const Engine::Ref<Card>& card : cards)
        if (Card* c = card.Get()) c->InitializeCardPhase2();
    // The second phase starts for all cards together, so the first card's duration stands for all;
    // it counts as zero if that card is gone.
    double phase2 = 0;
    if (!cards.empty() && cards.front()) phase2 = cards.front()->InitializationPhase2Duration();
    co_await Engine::Wait(phase2);
    Initialized = true;
}

void FindCouplesController::SelectCard(Card& card) {
    if (!Initialized || _ended) return;
    Commons::Help::StaticHelp* help = StaticHelp.Get();
    if (help) help->InterruptTimer();
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleTouch);
    Card* selected = _selectedCard.Get();
    // Touching the selected card again is no couple, and a selected card that is already turned
    // cannot make one either.
    if (selected && selected != &card && !selected->IsTurned() &&
        selected->GetGameObject().Tag() == card.GetGameObject().Tag()) {
        selected->TurnCard(true);
        card.TurnCard(false);
        // References to destroyed cards go too, or the list could never become empty.
        std::erase_if(_cardsLeft, [&](const Engine::Ref<Card>& c) {
            return !c || c.Get() == selected || c.Get() == &card;
        });
        // The next touch starts a new couple.
        _selectedCard = {};
        if (_cardsLeft.empty()) {
            _ended = true;
            StartRoutine(EndRoutine());
        }
        // The help timer stays stopped after a couple, until another card is selected.
        return;
    }
    // A second touch on the selected card leaves it selected, with the help timer stopped.
    if (selected != &card) {
        if (selected) selected->SelectCard(false);
        card.SelectCard(true);
        if (help) {
            // The help points at the twin of the card just selected; with no twin found, the
            // earlier target stays.
            if (Engine::GameObject* twin = Utils::ObjectsHelper::FindWithSameTag(&card.GetGameObject()))
                help->UpdateTargetPosition(twin->GetTransform().Position());
            help->InitTimer();
        }
    }
    _selectedCard = &card;
}

Engine::Routine FindCouplesController::EndRoutine() {
    // `_ended` is already set, so touches during this wait do nothing.
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
