#pragma once
// The memory game's card: shown while selected, hidden a moment after, turned in sparkles when paired.
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Phase 2 shows every face for ShowingCardsDuration. A deselection hides the face ShowCardDelay later,
/// unless the card is selected again or turned meanwhile.
class MemoryCard : public Card {
public:
    /// How long phase 2 shows the face, in seconds.
    static constexpr float ShowingCardsDuration = 2.0f;
    /// From a deselection to the hide, and from the turn's Show to its Turn, in seconds.
    static constexpr float ShowCardDelay = 0.75f;

    void InitializeCardPhase2() override;
    float InitializationPhase2Duration() const override;
    void SelectCard(bool isSelected) override;

protected:
    Engine::Routine TurnCardRoutine(bool playSoundEffect) override;

private:
    Engine::Routine PhaseTwoRoutine();
    Engine::Routine HideLaterRoutine();
    Engine::RoutineHandle _hideLater;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
