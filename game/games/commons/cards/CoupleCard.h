#pragma once
// The couples game's card: highlighted while selected, turned in sparkles when its pair is found.
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Phase 2 shows the face; the turn ignores its sound flag.
class CoupleCard : public Card {
public:
    void InitializeCardPhase2() override { ShowCard(); }
    void SelectCard(bool isSelected) override;

protected:
    Engine::Routine TurnCardRoutine(bool playSoundEffect) override;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
