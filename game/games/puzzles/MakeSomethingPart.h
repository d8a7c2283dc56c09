#pragma once
// A part of a figure: released touching the outline of its tag it sits exactly there, the outline goes at
// once (so the step's count of empty outlines drops in the same frame) and the game is told.
#include "engine/core/Ref.h"
#include "game/games/commons/GrabItem.h"

namespace Quillfin::Games::Commons {
class GameController;
}

namespace Quillfin::Games::Puzzles::MakeSomething {

class MakeSomethingPart : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    /// A held part floats in front of everything.
    float ZGrabPosition() const override { return -1; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnGoalAction() override;

private:
    Engine::Ref<Commons::GameController> _gameController;
};

}  // namespace Quillfin::Games::Puzzles::MakeSomething
