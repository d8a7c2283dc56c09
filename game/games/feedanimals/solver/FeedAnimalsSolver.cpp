#include "game/games/feedanimals/solver/FeedAnimalsSolver.h"

#include <memory>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Mossaria {

namespace {

// More touches than ten worms need: a touch may land while the animal is still on its way.
constexpr int kMaxTouches = 60;
// A touch on the worm again after this long if it is still there.
constexpr double kRetouchAfter = 2.0;

// The worm on screen: the live object tagged "Enemy" (the template is inactive).
Engine::GameObject* WormOnScreen(Robot& robot) {
    for (Engine::GameObject* o : robot.World().FindObjectsWithTag("Enemy"))
        if (o->ActiveInHierarchy() && !o->IsDestroyPending()) return o;
    return nullptr;
}

}  // namespace

std::string FeedAnimalsSolver::Play(Robot& robot, const std::string& gameId) {
    const bool crab = gameId == "FeedTheCrab";
    if (!robot.WaitUntil([&] { return WormOnScreen(robot) != nullptr; }, 10)) return gameId + ": no worm";
    int eaten = 0;
    for (int touch = 0; touch < kMaxTouches; ++touch) {
        Engine::GameObject* worm = WormOnScreen(robot);
        if (!worm) return eaten > 0 ? "" : gameId + ": the worm went away";
        const std::uint64_t id = worm->Id();
        const Engine::Vec3 at = worm->GetTransform().Position();
        // The crab only walks sideways: a touch on the sand at the worm's x (the worm may still be falling).
        const Engine::Vec3 where = crab ? Engine::Vec3{at.x, -4.5f, 0} : at;
        robot.Wait(0.2);
        if (!robot.TapWorld(where)) return gameId + ": the touch was refused";
        const bool gone = robot.WaitUntil(
            [&] {
                Engine::GameObject* now = WormOnScreen(robot);
                return !now || now->Id() != id;
            },
            crab ? 5.0 : kRetouchAfter);
        if (gone) {
            ++eaten;
            if (!WormOnScreen(robot)) return "";
        }
    }
    return gameId + ": still not won after " + std::to_string(kMaxTouches) + " touches";
}

void RegisterFeedAnimalsSolvers(SolverRegistry& registry) {
    for (const char* game : {"FeedTheCrab", "FeedTheFish"})
        registry.Add(game, [] { return std::make_unique<FeedAnimalsSolver>(); });
}

}  // namespace Mossaria
