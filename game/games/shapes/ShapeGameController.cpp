/*
 * Runs the round that the shape games share: deal a shape, wait for its drop, count it, then deal
 * another or end. A derived Start() places the goals and prepares the shapes, then calls the
 * Start() here, which deals the first shape after a pause. From then on Shape::OnGoalAction()
 * drives the loop through Next(). Once the score runs out, _ending stays set and a routine lets
 * goals and frame leave before EndGame().
 */
#include "game/games/shapes/ShapeGameController.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/shapes/Goal.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Shapes::Shapes {

const std::vector<Engine::Vec3>& ShapeGameController::GoalsPositions() {
    static const std::vector<Engine::Vec3> positions{
        {-4, YPosition, ZPosition}, {0, YPosition, ZPosition}, {4, YPosition, ZPosition}};
    return positions;
}

void ShapeGameController::VisitFields(Engine::FieldVisitor& v) {
    GameControllerWithScore::VisitFields(v);
    v.Field("PossibleGoals", _possibleGoals);
    v.Field("PossibleShapes", _possibleShapes);
    v.State("Goals", _goals);
    v.State("Help", Help);
    v.State("_frame", _frame);
    v.State("_ending", _ending);
}

void ShapeGameController::Start() {
    GameControllerWithScore::Start();
    _frame = Utils::ObjectsHelper::GetObject<Commons::Frames::Frame>(Utils::Tags::Frame);
    Help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    StartRoutine(FirstShapeRoutine());
}

Engine::Routine ShapeGameController::FirstShapeRoutine() {
    // The goals pop in first; a shape shown during that would be dragged onto a moving target.
    co_await Engine::Wait(Utils::Animations::AppearAnimationDuration);
    InstantiateShape();
}

void ShapeGameController::Next() {
    // A drop after the last one (none should come: the last shape is destroyed) must not end twice.
    if (_ending) return;
    // Counted before the test, so the drop that brings the score from 1 to 0 ends the game and
    // deals no further shape.
    DecrementScore();
    if (Score() <= 0) {
        // Set before the routine starts, so a Next() that comes during its wait returns at the
        // top.
        _ending = true;
        StartRoutine(EndGameRoutine());
    } else {
        InstantiateShape();
    }
}

Engine::Routine ShapeGameController::EndGameRoutine() {
    for (const Engine::Ref<Shapes::Goal>& goal : _goals)
        if (Shapes::Goal* g = goal.Get()) g->Disappear();
    if (Commons::Frames::Frame* frame = _frame.Get()) frame->Disappear();
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

Engine::GameObject& ShapeGameController::Place(const Engine::GameObject& original, Engine::Vec3 position) {
    Engine::GameObject& copy = Engine::Instantiate(original, position, original.GetTransform().Rotation());
    copy.SetActive(true);
    return copy;
}

void ShapeGameController::AddGoal(Engine::GameObject& placed) {
    // A placed object without a Goal component stays on screen but is not in _goals, so
    // EndGameRoutine() does not make it disappear.
    if (Shapes::Goal* goal = placed.GetComponent<Shapes::Goal>()) _goals.emplace_back(goal);
}

void ShapeGameController::AimHelp(Engine::GameObject& shape) {
    if (Commons::Help::MovingHelp* help = Help.Get()) help->UpdateStartAndEndPositions(shape, true);
}

Engine::GameObject* ShapeGameController::GoalTemplateWithTag(const std::string& tag) const {
    // Empty refs are skipped before their tag is read; with two templates of one tag the earlier
    // wins.
    for (const Engine::Ref<Engine::GameObject>& t : _possibleGoals)
        if (Engine::GameObject* goal = t.Get(); goal && goal->Tag() == tag) return goal;
    return nullptr;
}

}  // namespace Quillfin::Games::Shapes::Shapes
