#pragma once
// "CountWithCards", "AlphabetWithCardsAI", "AlphabetWithCardsJR" and "AlphabetWithCardsSZ": every card of
// the list lies at a random place; the mermaid's bubble asks for them in list order, each named as it turns.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/Bubble.h"
#include "game/games/commons/cards/Card.h"
#include "game/games/commons/cards/CardsController.h"

namespace Quillfin::Games::Numbers {

namespace Cards = TheRightPicture::Cards;

/// Laying once → per card: its picture in the bubble (touches refused 0.9 s) → waiting → found → the
/// card's turn calls Next() → the next picture, or the bubble leaves and EndGame().
class CountWithCardsController : public Cards::CardsController {
public:
    /// Scale of the picture in the bubble against the card's own.
    static constexpr float BubbleRatio = 0.65f;

    void SelectCard(Cards::Card& card) override;
    /// Called by the found card at the end of its turn.
    void Next() override;

    const std::vector<Engine::Ref<Cards::Card>>& CardsLeft() const { return _cardsLeft; }
    Cards::Card* CurrentCard() const { return _currentCard.Get(); }
    Engine::GameObject* BubblePicture() const { return _picture.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine LayRoutine();
    Engine::Routine StepRoutine();

    Engine::Ref<TheRightPicture::Bubble> _bubble;
    Engine::Ref<Engine::Animator> _mermaidAnimator;
    float _initializationDuration = 0;
    std::vector<Engine::Ref<Cards::Card>> _cardsLeft;
    Engine::Ref<Cards::Card> _currentCard;
    Engine::Ref<Engine::GameObject> _picture;
    bool _stepOver = false;
    bool _nextCalled = false;
    bool _ended = false;
};

}  // namespace Quillfin::Games::Numbers
