#pragma once
// The face-down card of the right-card games: turned, it opens, sparkles and moves the game on.
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Lies face down; wrong touches sound the face-down way.
class MemoryRightCard : public Card {
public:
    /// Added to the show duration before the particles, in seconds.
    static constexpr float RightCardDuration = 0.5f;
    /// From the start of the turn to the game's Next(), in seconds.
    static constexpr float TimeToNext = 0.75f + RightCardDuration + TurnAnimationDuration;

    void InitializeCardPhase2() override {}
    void SelectCard(bool) override {}

protected:
    Engine::Routine WrongRoutine() override { return FaceDownWrongRoutine(); }
    Engine::Routine TurnCardRoutine(bool playSoundEffect) override;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
