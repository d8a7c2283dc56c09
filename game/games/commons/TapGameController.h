#pragma once
// The framework's sample game: tap every bubble once. It shows a whole game's road (steps, the end
// sequence, the success, the congratulations) with the least game of its own.
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons {

/// Counts the steps its pieces report; after the last one it waits EndGameWaiting and ends the game once.
class TapGameController : public GameController {
public:
    /// One piece tapped; the last one starts the end-of-game sequence (only once).
    void Next() override;
    /// Steps still to go.
    int StepsLeft() const { return _steps - _done; }
    bool Ended() const { return _ended; }

    void VisitFields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine EndGameRoutine();

    int _steps = 3;
    int _done = 0;
    bool _ended = false;
};

}  // namespace Quillfin::Games::Commons
