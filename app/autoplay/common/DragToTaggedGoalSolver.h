#pragma once
// A solver any family may use: each piece on screen is dragged onto the active object that carries its tag
// (puzzle parts onto their slots, the missing parts of a picture, rubbish into its bin, the runners of the
// 100 metres to their lanes' ends).
#include <string>
#include <vector>

#include "app/autoplay/Solver.h"

namespace Engine {
class GameObject;
}

namespace Mossaria {

class DragToTaggedGoalSolver : public Solver {
public:
    struct Settings {
        /// When set, only objects with a component of this registered name count as goals.
        std::string goalComponent;
        /// How long each drag takes, and the look before it.
        double dragSeconds = 0.5;
        double lookSeconds = 0.2;
        /// How often one piece may miss (a goal still moving in) before the solver gives up on it.
        int triesPerPiece = 3;
        /// How long to wait for the first piece, and for a next one after a drop; with none by then after
        /// a drop, the round is over.
        double firstPieceTimeout = 10;
        double nextPieceTimeout = 2;
    };

    DragToTaggedGoalSolver() = default;
    explicit DragToTaggedGoalSolver(Settings settings) : _settings(std::move(settings)) {}

    std::string Play(Robot& robot, const std::string& gameId) override;

    /// The pieces a finger may pick up now, in scene order: active objects with an enabled drag-and-drop
    /// item that may be dragged and is not yet placed.
    static std::vector<Engine::GameObject*> Pieces(Robot& robot);
    /// The goal of `piece`: the nearest active object with its tag that is not itself a piece (and has
    /// `goalComponent` when that is set); null when there is none.
    static Engine::GameObject* GoalFor(Robot& robot, const Engine::GameObject& piece,
                                       const std::string& goalComponent = {});

private:
    Settings _settings;
};

}  // namespace Mossaria
