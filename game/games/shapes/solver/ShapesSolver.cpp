#include "game/games/shapes/solver/ShapesSolver.h"

#include <memory>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Mossaria {

namespace {

// More drags than a game needs: a drop that misses (a shape still settling) is tried again.
constexpr int kMaxDrags = 40;
// A right drop shows the next shape in the same frame; this long without one means the game is won.
constexpr double kNextShapeTimeout = 2.0;

Engine::GameObject* ShapeOnScreen(Robot& robot) {
    const auto shapes = robot.FindWithComponent("Shape");
    return shapes.empty() ? nullptr : shapes.front();
}

Engine::GameObject* GoalWithTag(Robot& robot, const std::string& tag) {
    for (Engine::GameObject* goal : robot.FindWithComponent("Goal"))
        if (goal->Tag() == tag) return goal;
    return nullptr;
}

}  // namespace

std::string ShapesSolver::Play(Robot& robot, const std::string& gameId) {
    // The first shape comes once the outlines have popped in.
    if (!robot.WaitUntil([&] { return ShapeOnScreen(robot) != nullptr; }, 10))
        return gameId + ": no shape to drag";
    int placed = 0;
    for (int drag = 0; drag < kMaxDrags; ++drag) {
        Engine::GameObject* shape = ShapeOnScreen(robot);
        if (!shape) {
            // Gone with no next one: the last drop ended the game.
            if (placed > 0) return "";
            return gameId + ": the shape went away";
        }
        const std::uint64_t id = shape->Id();
        Engine::GameObject* goal = GoalWithTag(robot, shape->Tag());
        if (!goal) return gameId + ": no outline for the shape's tag " + shape->Tag();
        // A moment's look first, as a child would: the shape has just appeared.
        robot.Wait(0.2);
        if (!robot.Drag(shape->GetTransform().Position(), goal->GetTransform().Position(), 0.5))
            return gameId + ": the drag was refused";
        const bool next = robot.WaitUntil(
            [&] {
                Engine::GameObject* now = ShapeOnScreen(robot);
                return now && now->Id() != id;
            },
            kNextShapeTimeout);
        Engine::GameObject* now = ShapeOnScreen(robot);
        if (next || !now) ++placed;
        if (!now) return "";
    }
    return gameId + ": still not won after " + std::to_string(kMaxDrags) + " drags";
}

void RegisterShapesSolvers(SolverRegistry& registry) {
    for (const char* game : {"TheRightColor", "TheRightShape", "TheRightSize"})
        registry.Add(game, [] { return std::make_unique<ShapesSolver>(); });
}

}  // namespace Mossaria
