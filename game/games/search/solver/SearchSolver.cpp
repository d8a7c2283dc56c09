/*
 * Plays the search games through the robot's drags and taps and returns an empty string on
 * success, or a message that begins with the game's name. Both plays wait for something to find,
 * then look at the scene afresh before each of at most 20 moves, since a move changes what is
 * left. Play picks between them by the game's name.
 */
#include "game/games/search/solver/SearchSolver.h"

#include <map>
#include <memory>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"

namespace Mossaria {

namespace {

// Live objects (the templates are inactive) carrying `component`.
std::vector<Engine::GameObject*> Live(Robot& robot, const std::string& component) {
    std::vector<Engine::GameObject*> out;
    // An object about to be destroyed may still be listed, so it is dropped here to keep the robot
    // from aiming at something on its way out.
    for (Engine::GameObject* o : robot.FindWithComponent(component))
        if (o->ActiveInHierarchy() && !o->IsDestroyPending()) out.push_back(o);
    return out;
}

// Where a place is: the middle of its round outline, as a child sees it.
Engine::Vec3 Centre(const Engine::GameObject& o) {
    if (const auto* circle = o.GetComponent<Engine::CircleCollider2D>()) {
        const Engine::Vec2 c = circle->WorldCenter();
        return {c.x, c.y, 0};
    }
    return o.GetTransform().Position();
}

std::string HideAndSeek(Robot& robot, const std::string& gameId) {
    if (!robot.WaitUntil([&] { return !Live(robot, "HideNSeekGoal").empty(); }, 10))
        return gameId + ": no hiding place";
    robot.Wait(0.5);
    for (int tries = 0; tries < 20; ++tries) {
        const auto places = Live(robot, "HideNSeekGoal");
        if (places.empty()) return "";
        const auto glasses = Live(robot, "MagnifyingGlass");
        if (glasses.empty()) return gameId + ": no magnifying glass";
        const Engine::Vec3 from = glasses.front()->GetTransform().Position();
        const Engine::Vec3 to = Centre(*places.front());
        if (!robot.Drag(from, to, 0.8)) return gameId + ": the drag was refused";
        robot.Wait(0.3);
    }
    // The loop looks before each drag, so the outcome of the twentieth is read only here.
    return Live(robot, "HideNSeekGoal").empty() ? "" : gameId + ": places still hidden after 20 drags";
}

std::string EggHunt(Robot& robot, const std::string& gameId) {
    // An egg that has left its place is on its way to the basket; the others are still to find.
    std::map<std::uint64_t, Engine::Vec3> seenAt;
    const auto eggs = [&] {
        std::vector<Engine::GameObject*> out;
        for (Engine::GameObject* o : Live(robot, "SearchForObject")) {
            const Engine::Vec3 at = o->GetTransform().Position();
            // emplace keeps the first position recorded for an id, so each later look compares
            // with where the egg was first seen; one that moved from x = 2 to x = 2.5 is left out.
            const auto [it, fresh] = seenAt.emplace(o->Id(), at);
            if (fresh || Engine::Vec3::Distance(it->second, at) < 0.01f) out.push_back(o);
        }
        return out;
    };
    if (!robot.WaitUntil([&] { return !eggs().empty(); }, 10)) return gameId + ": no egg";
    robot.Wait(0.5);
    for (int tries = 0; tries < 20; ++tries) {
        const auto left = eggs();
        if (left.empty()) return "";
        if (!robot.Tap(*left.front())) return gameId + ": the tap was refused";
        // Gives the tapped egg time to move more than 0.01 units away, so that the next look no
        // longer lists it.
        robot.Wait(0.4);
    }
    return eggs().empty() ? "" : gameId + ": eggs still hidden after 20 taps";
}

}  // namespace

std::string SearchSolver::Play(Robot& robot, const std::string& gameId) {
    // A name other than the egg hunt's is played as hide and seek.
    return gameId == "EasterEggsHunt" ? EggHunt(robot, gameId) : HideAndSeek(robot, gameId);
}

void RegisterSearchSolvers(SolverRegistry& registry) {
    for (const char* game : {"HideNSeekAtlantid", "HideNSeekSun", "EasterEggsHunt"})
        registry.Add(game, [] { return std::make_unique<SearchSolver>(); });
}

}  // namespace Mossaria
