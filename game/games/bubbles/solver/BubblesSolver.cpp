#include "game/games/bubbles/solver/BubblesSolver.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace Mossaria {

namespace {

constexpr int kMaxTaps = 80;
// The part of the screen a child reaches at every aspect, clear of the corner buttons (world units).
constexpr float kReachX = 6.0f, kReachBottom = -3.5f, kReachTop = 3.2f;

struct Target {
    Engine::GameObject* bubble = nullptr;
    std::string type;
};

// A whole bubble in reach with nothing in front of it (a friend, a bubble nearer the glass).
Target BubbleToTap(Robot& robot) {
    auto* physics = Engine::PhysicsSystem::Current();
    if (!physics) return {};
    for (const char* type : {"ExplodeBubblesBubble", "BigBubble"}) {
        for (Engine::GameObject* b : robot.FindWithComponent(type)) {
            const Engine::Vec3 p = b->GetTransform().Position();
            if (std::fabs(p.x) > kReachX || p.y < kReachBottom || p.y > kReachTop) continue;
            if (robot.Field(*b, type, "_bubbleExploded") != false) continue;
            Engine::Collider2D* front = physics->OverlapPoint({p.x, p.y});
            if (front && &front->GetGameObject() == b) return {b, type};
        }
    }
    return {};
}

}  // namespace

std::string BubblesSolver::Play(Robot& robot, const std::string& gameId) {
    for (int tap = 0; tap < kMaxTaps; ++tap) {
        Target target;
        if (!robot.WaitUntil([&] { return (target = BubbleToTap(robot)).bubble != nullptr; }, 10))
            return gameId + ": no bubble to tap";
        // Where it will be when the tap lands, a frame on: it rises along its own up axis.
        const Engine::Transform& t = target.bubble->GetTransform();
        const auto speed = robot.Field(*target.bubble, target.type, "Speed");
        const float step = speed.is_number() ? speed.get<float>() / 30.0f : 0.0f;
        const float r = t.Rotation() * 3.14159265f / 180.0f;
        Engine::Vec3 at = t.Position();
        at.x += -std::sin(r) * step;
        at.y += std::cos(r) * step;
        if (!robot.TapWorld(at)) return gameId + ": the tap was refused";
        Engine::GameObject* game = robot.World().FindWithTag("GameController");
        if (!game) return "";
        const auto score = robot.Field(*game, "ExplodeBubblesController", "Score");
        if (score.is_number() && score.get<int>() <= 0) return "";
    }
    return gameId + ": still not won after " + std::to_string(kMaxTaps) + " taps";
}

void RegisterBubblesSolvers(SolverRegistry& registry) {
    registry.Add("ExplodeBubbles", [] { return std::make_unique<BubblesSolver>(); });
}

}  // namespace Mossaria
