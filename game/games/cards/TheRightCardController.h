#pragma once
// "TheRightCard" and "MemorizeTheRightCard": the mermaid's bubble shows a picture; the child touches the card
// that bears it, among cards drawn at random from the game's card list, Goal times.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/Bubble.h"
#include "game/games/commons/cards/Card.h"
#include "game/games/commons/cards/CardsController.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Rounds: laying (no touches for InitializationDuration) → waiting for the right card → answered → the
/// right card's turn calls Next() → the next round, or the end once Score reaches 0.
class TheRightCardController : public CardsController {
public:
    /// Scale of the picture in the bubble against the card's own.
    static constexpr float BubbleRatio = 0.65f;

    void SelectCard(Card& card) override;
    /// Called by the right card when its turn is over: one answer fewer to go.
    void Next() override;

    /// This round's right card and the others, in the order of their positions (entries read as null once
    /// gone).
    Card* GetRightCard() const { return RightCard.Get(); }
    const std::vector<Engine::Ref<Card>>& GetWrongCards() const { return WrongCards; }
    /// The copy of the right card's picture in the bubble, or null.
    Engine::GameObject* BubblePicture() const { return _picture.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// The round's wait before touches count; overridden by the follow-the-card game.
    virtual Engine::Routine InitializationRoutine();

    float InitializationDuration = 0;
    Engine::Ref<Card> RightCard;
    std::vector<Engine::Ref<Card>> WrongCards;

private:
    void NewStep();
    Engine::Routine SelectRoutine(Engine::Ref<Card> card);

    Engine::Ref<Bubble> _bubble;
    Engine::Ref<Engine::Animator> _mermaidAnimator;
    float _turnCardWaiting = 0;
    std::vector<CardData> _possibleCardsLeft;
    std::vector<Engine::Vec3> _cardsPositionsLeft;
    Engine::Ref<Engine::GameObject> _picture;
    bool _stepOver = false;
    // Next() is the right card's to call, once per round: a stray second call must not skip a round.
    bool _nextCalled = false;
    bool _ended = false;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
