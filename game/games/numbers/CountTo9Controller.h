#pragma once
// "CountTo9": each step shows a question (one whale, two octopuses, ... nine shrimps) among digit cards; the
// child touches the card of the number and hears it said. Step i asks for the i-th card of the list.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/cards/Card.h"
#include "game/games/commons/cards/CardsController.h"

namespace Quillfin::Games::Numbers {

namespace Cards = TheRightPicture::Cards;

/// Per step: laying and question (touches refused AskQuestionWaiting) → waiting for the right card → its
/// turn calls Next() → question and other cards removed → the next step, or EndGame() after the last entry.
class CountTo9Controller : public Cards::CardsController {
public:
    /// Delay before a removed question is destroyed, in seconds.
    static constexpr float DestroyDelay = 3.0f;
    /// Pause after a right answer before the next step.
    static constexpr float RemoveQuestionWaiting = 1.0f;
    /// From laying a step to accepting touches.
    static constexpr float AskQuestionWaiting = 1.5f;
    /// Pause before EndGame() after the last step.
    static constexpr float EndGameWaiting = 1.0f;

    void SelectCard(Cards::Card& card) override;
    /// Called by the right card at the end of its turn.
    void Next() override;

    int CurrentNumber() const { return _currentNumber; }
    const std::vector<Engine::Ref<Cards::Card>>& CurrentCards() const { return _currentCards; }
    Engine::GameObject* CurrentQuestion() const { return _currentQuestion.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine StepRoutine();
    Engine::Routine NextRoutine();
    void LayCards();
    void AskQuestion();

    std::vector<Engine::Ref<Engine::GameObject>> _questions;
    Engine::Vec3 _questionsPosition{};
    std::vector<Cards::CardData> _cardsData;
    std::vector<Engine::Ref<Cards::Card>> _currentCards;
    std::vector<Engine::Ref<Engine::GameObject>> _questionsLeft;
    Engine::Ref<Engine::GameObject> _currentQuestion;
    int _currentNumber = 0;
    // Next() is the right card's, once per step: a stray call must not skip a step.
    bool _answered = false;
    bool _ended = false;
};

}  // namespace Quillfin::Games::Numbers
