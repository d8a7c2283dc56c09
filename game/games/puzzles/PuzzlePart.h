#pragma once
// A puzzle piece: released touching the slot of its tag it takes the slot's place, the slot goes and the
// puzzle offers a new piece at the spot it came from.
#include "engine/core/Ref.h"
#include "game/games/commons/GrabItem.h"

namespace Quillfin::Games::Puzzles::Puzzles {

class PuzzleController;

class PuzzlePart : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    /// The spot the piece waits at.
    Engine::Vec3 GetStartPosition() const { return StartPosition; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    /// Back to the spot; after a wrong drop the hint shows this very piece.
    void MoveToStartPosition() override;
    void OnGoalAction() override;

private:
    Engine::Ref<PuzzleController> _puzzleController;
};

}  // namespace Quillfin::Games::Puzzles::Puzzles
