#pragma once
// "NumberSeries" and "LetterSeries": a run of consecutive cards is laid, each shown and named in order, all
// closed; then the bubble asks for them one by one in random order until every one is found.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/Bubble.h"
#include "game/games/commons/cards/Card.h"
#include "game/games/commons/cards/CardsController.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Runs once: laying and presenting (no touches) → asking for the head of `_cardsLeft` → its right-answer
/// sequence → the next, and after the last the end sequence.
class CardSeriesController : public CardsController {
public:
    /// Pause after laying each card, in seconds.
    static constexpr float WaitBetweenCards = 0.5f;
    /// How long each card stays face up while its name is said, in seconds.
    static constexpr float ShowDuration = 1.0f;
    /// From the bubble's picture to the wanted card's name, in seconds.
    static constexpr float WaitBeforeSound = 0.5f;
    /// Pause after the last card is laid, in seconds.
    static constexpr float InstantiateCardsDuration = 2.25f;
    /// From the final animation to the end of the game, in seconds.
    static constexpr float EndGameWaiting = 2.0f;
    /// Scale of the picture in the bubble against the card's own.
    static constexpr float BubbleRatio = 0.65f;

    void SelectCard(Card& card) override;
    /// The step after a right answer: the next card asked for, or the end.
    void Next() override;

    /// The laid cards in position order, and those still to find (the head is wanted).
    const std::vector<Engine::Ref<Card>>& Cards() const { return _cards; }
    const std::vector<Engine::Ref<Card>>& CardsLeft() const { return _cardsLeft; }
    /// Where the run starts in the card list.
    int StartIndex() const { return _startIndex; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine InitializationRoutine();
    Engine::Routine StepRoutine();
    Engine::Routine RightAnswerRoutine(Engine::Ref<Card> card);
    Engine::Routine EndRoutine();
    void ShowInBubble(const Card& card);

    Engine::Ref<Bubble> _bubble;
    Engine::Ref<Engine::Animator> _mermaidAnimator;
    std::vector<Engine::Ref<Card>> _cards;
    std::vector<Engine::Ref<Card>> _cardsLeft;
    Engine::Ref<Engine::GameObject> _picture;
    int _startIndex = 0;
    bool _answering = false;
    bool _ending = false;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
