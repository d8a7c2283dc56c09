#pragma once
// "FollowTheCard": the right-card game with a shuffle. Once the child has seen where the wanted picture lies,
// the cards rise, two at a time swap places four times under a dark veil, come down, and only then count.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/games/cards/TheRightCardController.h"
#include "game/games/commons/MoveToPointHandler.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Every card template carries a MoveToPointHandler. Moves add to a mover's destination, not its position,
/// so a card that has not quite settled still ends exactly where the row wants it.
class FollowTheCardController : public TheRightCardController {
public:
    /// How far all cards rise before the shuffle, in world units.
    static constexpr float YInitialTranslation = 2.5f;
    /// How far two swapping cards leave the row, one up, one down.
    static constexpr float YTranslation = 3.25f;
    /// Swaps per round.
    static constexpr int NbSwitches = 4;

    using Mover = Commons::Movement::MoveToPointHandler;
    /// This round's movers: the right card's first, then the wrong cards'.
    const std::vector<Engine::Ref<Mover>>& Movers() const { return _cards; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    Engine::Routine InitializationRoutine() override;

private:
    void MoveBy(Mover* mover, Engine::Vec3 by);
    bool AnyMoving() const;

    Engine::Ref<Engine::Animator> _blackVeilAnimator;
    std::vector<Engine::Ref<Mover>> _cards;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
