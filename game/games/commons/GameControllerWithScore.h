#pragma once
// The base of the games that ask for a number of correct answers and count them down on screen.
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons {

/// Score starts at the goal (10 unless the scene sets another) and counts down to 0; the score text, if
/// the scene has one, shows it.
class GameControllerWithScore : public GameController {
public:
    /// Correct answers a score game asks for by default.
    static constexpr int GoalDefaultValue = 10;

    /// Correct answers still needed.
    int Score() const { return _score; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    int Goal() const { return _goal; }
    /// Writes Score into the score text in decimal (a minus sign for a negative value).
    void UpdateTextScore();
    /// Sets Score, with no bounds, and shows it.
    void SetScore(int newScore);
    /// One correct answer less to go; nothing once Score is 0 or below.
    void DecrementScore();

private:
    Engine::Ref<Engine::UIText> _scoreText;
    int _goal = GoalDefaultValue;
    int _score = 0;
};

}  // namespace Quillfin::Games::Commons
