#pragma once
// Complete the picture: the missing parts come one at a time, in random order, each to be dragged onto the
// dashed gap of its tag; once the last is in, the frame shrinks away and the game ends.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons::Frames {
class Frame;
}
namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::CompleteImage {

/// The pieces wait inactive in the scene; Next() shows one left at random and aims the hint at its place.
class CompleteImageController : public Commons::GameController {
public:
    /// Seconds between start-up and the first piece.
    static constexpr float InitializationWaiting = 1.0f;

    /// A piece was placed (or the first is due): shows another, or starts the end after the last.
    void Next() override;

    /// The piece on screen now, or null.
    Engine::GameObject* CurrentPiece() const { return _current.Get(); }
    /// Pieces not yet shown.
    const std::vector<Engine::Ref<Engine::GameObject>>& ImagePartsLeft() const { return _imagePartsLeft; }
    /// The end sequence has started.
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// Waits InitializationWaiting, then shows the first piece.
    virtual Engine::Routine Initialization();
    /// The end of the game: the frame shrinks away, then EndGame() after the shell's wait.
    virtual Engine::Routine EndGameRoutine();

    Engine::Ref<Commons::Frames::Frame> Frame;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _imageParts;
    Engine::Ref<Commons::Help::MovingHelp> _help;
    std::vector<Engine::Ref<Engine::GameObject>> _imagePartsLeft;
    Engine::Ref<Engine::GameObject> _current;
    bool _ending = false;
};

}  // namespace Quillfin::Games::CompleteImage
