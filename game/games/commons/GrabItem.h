#pragma once
// A piece whose goal is found by contact: any object with the piece's own tag is its goal while they touch.
#include "engine/physics/Collision2D.h"
#include "game/games/commons/DragNDropOnGoal.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

/// Needs a collider on the piece and on its goals (plain or trigger; both kinds of contact count).
class GrabItem : public DragNDropOnGoal {
public:
    /// Every physics step while touching: an object with the piece's tag becomes the goal if none is set.
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { OnContactStay(collision); }
    void OnTriggerStay2D(const Engine::Collision2D& collision) override { OnContactStay(collision); }
    /// A contact with an object of the piece's tag ended: the goal is cleared.
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { OnContactExit(collision); }
    void OnTriggerExit2D(const Engine::Collision2D& collision) override { OnContactExit(collision); }

protected:
    virtual void OnContactStay(const Engine::Collision2D& collision);
    virtual void OnContactExit(const Engine::Collision2D& collision);
};

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop
