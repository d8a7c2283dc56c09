#pragma once
// The shared game of the three shape games: three outlines in a row at the top, one shape at a time at the
// bottom centre, ten right drops to win.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameControllerWithScore.h"

namespace Quillfin::Games::Commons::Frames {
class Frame;
}
namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::Shapes::Shapes {

class Goal;

/// Places the goals and deals the shapes (each game its own way); counts the right drops down from `_goal`
/// and, after the last, lets goals and frame leave and ends the game 1.5 s later, once.
class ShapeGameController : public Commons::GameControllerWithScore {
public:
    /// Seconds between the goals and frame starting to leave and EndGame().
    static constexpr float EndGameWaiting = 1.5f;
    /// Height and depth of the goal row (world units).
    static constexpr float YPosition = 2.95f;
    static constexpr float ZPosition = 0.2f;
    /// Where the three goals stand, left to right (world units).
    static const std::vector<Engine::Vec3>& GoalsPositions();
    /// Where each shape is created (world units).
    static constexpr Engine::Vec3 StartPosition{0, -2.5f, 0};

    /// A shape reached its goal: one right drop fewer to go; the last starts the end of the game.
    void Next() override;

    /// The goals placed in this game, left to right (entries of destroyed goals read as null).
    const std::vector<Engine::Ref<Shapes::Goal>>& Goals() const { return _goals; }
    /// The end of the game has started.
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    /// Each game prepares its goals and shapes first, then calls this: the score, frame and hint, and the
    /// first shape once the appear animations are over.
    void Start() override;
    /// Puts the next shape on screen.
    virtual void InstantiateShape() = 0;

    /// Copies `original` at `position` (the template's rotation) and makes it live.
    static Engine::GameObject& Place(const Engine::GameObject& original, Engine::Vec3 position);
    /// Adds a placed goal's Goal component to Goals.
    void AddGoal(Engine::GameObject& placed);
    /// Aims the hint from a new shape to its goal and arms its idle timer.
    void AimHelp(Engine::GameObject& shape);

    /// The first goal template whose tag is `tag`, or null.
    Engine::GameObject* GoalTemplateWithTag(const std::string& tag) const;

    std::vector<Engine::Ref<Engine::GameObject>> _possibleGoals;
    std::vector<Engine::Ref<Engine::GameObject>> _possibleShapes;
    std::vector<Engine::Ref<Shapes::Goal>> _goals;
    Engine::Ref<Commons::Help::MovingHelp> Help;

private:
    Engine::Routine FirstShapeRoutine();
    Engine::Routine EndGameRoutine();

    bool _ending = false;
    Engine::Ref<Commons::Frames::Frame> _frame;
};

}  // namespace Quillfin::Games::Shapes::Shapes
