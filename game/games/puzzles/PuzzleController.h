#pragma once
// Puzzles: the picture's slots are drawn on the board; a few pieces wait at fixed spots beside it, drawn at
// random from every piece. Each piece placed frees its spot for a new one; once all are in, the whole
// picture replaces them, zooms to its final size and place when the scene asks for it, and the game ends.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::Puzzles::Puzzles {

class PuzzleController : public Commons::GameController {
public:
    /// Rotation given to every piece created (degrees about z).
    static constexpr float Rotation = 0;
    /// How close the zoom must come to its end position to be done.
    static constexpr float PositionTolerance = 0.05f;

    /// Pieces count themselves through PuzzlePartOnGoal.
    void Next() override {}
    /// `puzzlePart` was placed; it came from the spot `startPosition`, which a new piece takes.
    void PuzzlePartOnGoal(Engine::GameObject& puzzlePart, Engine::Vec3 startPosition);

    const std::vector<Engine::Ref<Engine::GameObject>>& CurrentPuzzleParts() const {
        return _currentPuzzleParts;
    }
    const std::vector<Engine::Ref<Engine::GameObject>>& PuzzlePartsLeft() const { return _puzzlePartsLeft; }
    /// The waiting spots.
    const std::vector<Engine::Vec3>& PuzzlePartsPositions() const { return _puzzlePartsPositions; }
    bool PlayCinematic() const { return _playCinematic; }
    /// The end has begun (complete picture shown).
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    /// Waits the shell's end-of-game pause, then EndGame().
    virtual Engine::Routine EndGameRoutine();

private:
    void OfferPiece(Engine::Vec3 position);
    void AimHint();
    void PrepareEnd();

    Engine::Ref<Engine::GameObject> _puzzlePartsParent;
    std::vector<Engine::Vec3> _puzzlePartsPositions;
    std::vector<Engine::Ref<Engine::GameObject>> _puzzleTemplates;
    Engine::Ref<Commons::Help::MovingHelp> _help;
    Engine::Ref<Engine::GameObject> _fullImage;
    bool _cinematic = false;
    Engine::Vec3 _endScale{1, 1, 1};
    Engine::Vec3 _endPosition{};
    float _scaleSpeed = 1;
    float _positionSpeed = 1;

    bool _playCinematic = false;
    bool _ending = false;
    std::vector<Engine::Ref<Engine::GameObject>> _puzzlePartsLeft;
    std::vector<Engine::Ref<Engine::GameObject>> _currentPuzzleParts;
};

}  // namespace Quillfin::Games::Puzzles::Puzzles
