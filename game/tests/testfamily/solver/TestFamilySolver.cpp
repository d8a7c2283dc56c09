/*
 * Plays by tapping the first pearl found, with no wait of its own, so the scene must already be
 * showing; an empty result means the tap succeeded, other text gives the reason.
 */
#include "game/tests/testfamily/solver/TestFamilySolver.h"

#include <memory>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Mossaria {

std::string TestFamilySolver::Play(Robot& robot, const std::string& gameId) {
    const auto pearls = robot.FindWithComponent("TestFamilyPearl");
    if (pearls.empty()) return gameId + ": no pearl on screen";
    if (!robot.Tap(*pearls.front())) return gameId + ": the tap failed";
    return "";
}

void RegisterTestFamilySolvers(SolverRegistry& registry) {
    // Makes a new solver on each call.
    registry.Add("TestFamilyGame", [] { return std::make_unique<TestFamilySolver>(); });
}

}  // namespace Mossaria
