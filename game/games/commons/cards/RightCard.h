#pragma once
// The face-up card of the right-card and counting games: turned, it names itself and moves the game on.
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Turning: "Turn", particles, GettingBigger and its own voice; `_turnWaiting` later the game's Next(); the
/// particles run at least TurnAnimationDuration in all.
class RightCard : public Card {
public:
    void InitializeCardPhase2() override {}
    void SelectCard(bool) override {}
    /// Seconds from the start of the turn to the game's Next().
    float TurnWaiting() const { return _turnWaiting; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    Engine::Routine TurnCardRoutine(bool playSoundEffect) override;

private:
    float _turnWaiting = 2.0f;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
