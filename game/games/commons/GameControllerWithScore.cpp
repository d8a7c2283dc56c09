/*
 * Adds a countdown to the base controller: the score starts at the goal, and the methods that
 * change it rewrite the text at once.
 */
#include "game/games/commons/GameControllerWithScore.h"

#include <string>

#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons {

void GameControllerWithScore::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_scoreText", _scoreText);
    v.Field("_goal", _goal);
    v.State("Score", _score);
}

// Replaces the base Start, so it must read the game's information itself.
void GameControllerWithScore::Start() {
    GetGameInformations();
    _score = _goal;
    UpdateTextScore();
}

void GameControllerWithScore::UpdateTextScore() {
    if (Engine::UIText* text = _scoreText.Get()) text->SetText(std::to_string(_score));
}

void GameControllerWithScore::SetScore(int newScore) {
    _score = newScore;
    UpdateTextScore();
}

void GameControllerWithScore::DecrementScore() {
    // From a goal of 3 the calls give 2, 1, 0 and then no change.
    if (_score <= 0) return;
    --_score;
    UpdateTextScore();
}

}  // namespace Quillfin::Games::Commons
