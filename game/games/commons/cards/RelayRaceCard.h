#pragma once
// The relay race's card: highlighted while selected, turned in sparkles.
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Used by the relay race without a card game controller; the turn ignores its sound flag.
class RelayRaceCard : public Card {
public:
    void InitializeCardPhase2() override {}
    void SelectCard(bool isSelected) override;

protected:
    Engine::Routine TurnCardRoutine(bool playSoundEffect) override;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
