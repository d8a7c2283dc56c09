#pragma once
// "FindCouples6", "FindCouples12", "Memory6" and "Memory12": every picture lies twice; the child pairs equal
// cards. Couple cards keep their faces up; memory cards show them for two seconds and then hide them.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/cards/Card.h"
#include "game/games/commons/cards/CardsController.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// One game per scene load: entrance (cards one by one, bottom row first) → phase 2 (faces shown, hidden
/// again for memory cards) → play, each couple found turning its two cards → EndGame() after the last.
/// The two cards of a couple carry the same tag, "Tag1" for the first chosen picture and so on.
class FindCouplesController : public CardsController {
public:
    // In double: 0.2f is a hair above 0.2 s, and every pause would run a frame long.
    /// Pause between two cards' entrances, in seconds.
    static constexpr double InitializationPhase1Delay = 0.2;
    /// From the last entrance to phase 2, counting the last pause, in seconds.
    static constexpr double InitializationPhase1Duration = 1.5;
    /// From the last couple to EndGame(), in seconds.
    static constexpr double EndGameWaiting = 1.5;
    /// Cards laid per chosen picture.
    static constexpr int NbInstancesByCard = 2;

    void SelectCard(Card& card) override;
    /// The game counts its couples itself.
    void Next() override {}

    /// Sorts `listToSort` in place by world position, lowest y first, then lowest x; returns it.
    static std::vector<Engine::Ref<Card>>& SortCardsByPosition(std::vector<Engine::Ref<Card>>& listToSort);

    const std::vector<CardData>& ChosenCards() const { return _chosenCards; }
    const std::vector<Engine::Ref<Card>>& CardsLeft() const { return _cardsLeft; }
    Card* SelectedCard() const { return _selectedCard.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine InitializationRoutine();
    Engine::Routine EndRoutine();

    std::vector<CardData> _chosenCards;
    std::vector<Engine::Ref<Card>> _cardsLeft;
    Engine::Ref<Card> _selectedCard;
    bool _ended = false;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
