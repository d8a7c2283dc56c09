/*
 * Runs a counting game as a chain of coroutines, one step for each entry of the card data. A step
 * lays the right card and random others, shows a copy of the next question and, after a pause,
 * lets touches in. The right touch closes the step and turns the card; the card's call to Next()
 * clears the table and starts the following step or ends the game. _currentNumber ties it together
 * as index into the data and as number of answered steps, while the front of _currentCards is the
 * right card for as long as a step is open.
 */
#include "game/games/numbers/CountTo9Controller.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/Help.h"
#include "game/shell/Animations.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::Games::Numbers {

namespace {

// The list must not be empty, which the callers check first. The upper bound is taken as
// exclusive: a list of 3 gives 0, 1 or 2.
template <class T>
size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
}

// Goes through the whole tree, parent before children. An object without an animator is passed
// over, but its children are still reached.
void FireAll(Engine::GameObject& root, std::string_view trigger) {
    if (auto* animator = root.GetComponent<Engine::Animator>()) animator->SetTrigger(std::string(trigger));
    for (Engine::Transform* child : root.GetTransform().Children())
        FireAll(child->Owner(), trigger);
}

}  // namespace

void CountTo9Controller::VisitFields(Engine::FieldVisitor& v) {
    CardsController::VisitFields(v);
    v.Field("_questions", _questions);
    v.Field("_questionsPosition", _questionsPosition);
    v.State("DestroyDelay", DestroyDelay);
    v.State("RemoveQuestionWaiting", RemoveQuestionWaiting);
    v.State("AskQuestionWaiting", AskQuestionWaiting);
    v.State("EndGameWaiting", EndGameWaiting);
    v.State("_cardsData", _cardsData);
    v.State("_currentCards", _currentCards);
    v.State("_questionsLeft", _questionsLeft);
    v.State("_currentQuestion", _currentQuestion);
    v.State("_currentNumber", _currentNumber);
}

void CountTo9Controller::Start() {
    CardsController::Start();
    // Without a data controller the list stays empty: no card is laid, and the first step never
    // opens.
    if (const Cards::CardsDataController* data = CardsDataController.Get()) _cardsData = data->GetCardsData();
    // AskQuestion() uses up this copy, so the configured list stays whole.
    _questionsLeft = _questions;
    StartRoutine(StepRoutine());
}

// The order matters: AskQuestion() aims the help at the first card, so the cards have to lie there
// already.
Engine::Routine CountTo9Controller::StepRoutine() {
    _answered = false;
    LayCards();
    AskQuestion();
    co_await Engine::Wait(AskQuestionWaiting);
    // A step nobody can answer (no cards laid) never opens.
    if (!_currentCards.empty()) Initialized = true;
}

// Draws the step's cards without repeats by taking each one out of a working copy. With nine
// entries, four places and _currentNumber 2, entry 2 comes first and then three of the other
// eight, drawn at random.
void CountTo9Controller::LayCards() {
    _currentCards.clear();
    if (_cardsData.empty() || CardsPositions.empty()) return;
    std::vector<Cards::CardData> copy = _cardsData;
    std::vector<Cards::CardData> chosen;
    const auto current = static_cast<size_t>(_currentNumber);
    if (current < copy.size()) {
        chosen.push_back(copy[current]);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(current));
    }
    // The loop starts at 1 because the right card already fills one of the n places.
    const size_t n = std::min(CardsPositions.size(), _cardsData.size());
    for (size_t i = 1; i < n && !copy.empty(); ++i) {
        const size_t index = RandomIndex(copy);
        chosen.push_back(copy[index]);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::vector<Engine::Vec3> positions = CardsPositions;
    // Only the places are random. The cards are made in the order of `chosen`, so the right one
    // ends up at the front of _currentCards, where SelectCard() and the help look for it.
    for (const Cards::CardData& data : chosen) {
        if (positions.empty()) break;
        const size_t index = RandomIndex(positions);
        if (Cards::Card* card = InstantiateCard(CardTemplate.Get(), data, positions[index]))
            _currentCards.emplace_back(card);
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void CountTo9Controller::AskQuestion() {
    // Without a question left the step still comes: cards and voice, nothing to count.
    while (!_questionsLeft.empty()) {
        Engine::Ref<Engine::GameObject> question = _questionsLeft.front();
        // Exactly one entry is used up per step, even if its object is gone, so the questions stay
        // in line with _currentNumber.
        _questionsLeft.erase(_questionsLeft.begin());
        if (const Engine::GameObject* original = question.Get()) {
            Engine::GameObject& copy =
                Engine::Instantiate(*original, _questionsPosition, original->GetTransform().Rotation());
            copy.SetActive(true);
            _currentQuestion = &copy;
        }
        break;
    }
    if (Commons::Help::StaticHelp* help = StaticHelp.Get();
        help && !_currentCards.empty() && _currentCards[0])
        help->SetStaticHelp(_currentCards[0]->GetTransform().Position(),
                            Commons::Help::Help::LongDefaultMaxTimer,
                            Commons::Help::Help::WaitLongAnimationTimer);
}

void CountTo9Controller::SelectCard(Cards::Card& card) {
    if (!Initialized || _ended) return;
    Commons::Help::StaticHelp* help = StaticHelp.Get();
    if (help) help->InterruptTimer();
    if (!_currentCards.empty() && _currentCards.front().Get() == &card) {
        // Closed before the card turns, so that no second touch counts while the turn plays.
        Initialized = false;
        _answered = true;
        // The right card leaves the list, so NextRoutine() sends only the others away.
        _currentCards.erase(_currentCards.begin());
        card.TurnCard(false);
        // The index counts from 0 and the voice from 1: index 2 says "three". This has to come
        // before the increment below.
        Commons::GameAudio::PlaySceneVoice(
            Utils::GamesHelper::GetAudioIdentifierFromNumber(_currentNumber + 1));
        ++_currentNumber;
        return;
    }
    card.Wrong();
    // A wrong touch starts the help's waiting time again; after a right one it stays stopped until
    // the next step sets it.
    if (help) help->InitTimer();
}

void CountTo9Controller::Next() {
    if (_ended || !_answered) return;
    _answered = false;
    StartRoutine(NextRoutine());
}

Engine::Routine CountTo9Controller::NextRoutine() {
    if (Engine::GameObject* question = _currentQuestion.Get()) {
        FireAll(*question, Utils::Animations::Disappear);
        // The reference is dropped at once, but the object lives on for DestroyDelay so that its
        // animation can play. Since RemoveQuestionWaiting is shorter (1 s against 3 s), the old
        // question still exists when the next one is made.
        GetWorld().Destroy(*question, DestroyDelay);
    }
    _currentQuestion = {};
    for (const Engine::Ref<Cards::Card>& card : _currentCards)
        if (Cards::Card* c = card.Get()) c->Disappear();
    _currentCards.clear();
    co_await Engine::Wait(RemoveQuestionWaiting);
    // _currentNumber has already moved on: with nine entries it is 9 after the last answer, and 9
    // < 9 fails, so the game ends.
    if (static_cast<size_t>(_currentNumber) < _cardsData.size()) {
        StartRoutine(StepRoutine());
        co_return;
    }
    _ended = true;
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Numbers
