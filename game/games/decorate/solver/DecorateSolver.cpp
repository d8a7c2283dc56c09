#include "game/games/decorate/solver/DecorateSolver.h"

#include <memory>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/games/decorate/DecorationHook.h"

namespace Mossaria {

namespace {

// Heights are tried this far apart, from the top of the tree down.
constexpr float kStep = 0.3f;
// Two decorations are not hung closer than this (world units).
constexpr float kSpacing = 0.85f;
constexpr int kTries = 5;

std::vector<Engine::GameObject*> Decorations(Robot& robot) {
    std::vector<Engine::GameObject*> out;
    for (Engine::GameObject* o : robot.FindWithComponent("Decoration"))
        if (o->ActiveInHierarchy() && !o->IsDestroyPending()) out.push_back(o);
    return out;
}

// The hooks (the gold rings) as offsets from the point the finger holds a decoration by.
std::vector<Engine::Vec2> HookOffsets(const Engine::GameObject& decoration) {
    std::vector<Engine::Vec2> out;
    const Engine::Vec2 at = decoration.GetTransform().Position().XY();
    for (const auto* hook :
         decoration.GetComponentsInChildren<Quillfin::Games::Decorate::DecorationHook>(true))
        out.push_back(hook->GetTransform().Position().XY() - at);
    return out;
}

// The highest point of the tree's middle line, at or below `below`, where every hook lies on the tree and
// that is clear of the places already taken; false when there is none.
bool FindPlace(const Engine::Collider2D& tree, float middle, float below,
               const std::vector<Engine::Vec2>& hooks, const std::vector<Engine::Vec2>& taken,
               Engine::Vec2& place) {
    const float bottom = tree.GetTransform().Position().y - 6.0f;
    for (float y = below; y > bottom; y -= kStep) {
        const Engine::Vec2 p{middle, y};
        bool fits = true;
        for (const Engine::Vec2& h : hooks)
            if (!tree.OverlapPoint(p + h)) fits = false;
        for (const Engine::Vec2& t : taken)
            if ((t - p).Length() < kSpacing) fits = false;
        if (fits) {
            place = p;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string DecorateSolver::Play(Robot& robot, const std::string& gameId) {
    if (!robot.WaitUntil([&] { return !Decorations(robot).empty(); }, 10)) return gameId + ": no decoration";
    Engine::GameObject* treeObject = robot.World().FindWithTag("Goal");
    const auto* tree = treeObject ? treeObject->GetComponent<Engine::Collider2D>() : nullptr;
    if (!tree) return gameId + ": no tree";
    const float middle = treeObject->GetTransform().Position().x;
    const float top = treeObject->GetTransform().Position().y + 6.0f;
    robot.Wait(0.5);
    std::vector<Engine::Vec2> taken;
    for (Engine::GameObject* decoration : Decorations(robot)) {
        const std::vector<Engine::Vec2> hooks = HookOffsets(*decoration);
        const Engine::Vec3 rest = decoration->GetTransform().Position();
        const auto* body = decoration->GetComponent<Engine::Collider2D>();
        float below = top;
        bool hung = false;
        for (int attempt = 0; attempt < kTries && !hung; ++attempt) {
            Engine::Vec2 place{};
            if (!FindPlace(*tree, middle, below, hooks, taken, place))
                return gameId + ": no room on the tree for " + decoration->Name() + " below " +
                       std::to_string(below) + " (" + std::to_string(hooks.size()) + " hooks, " +
                       std::to_string(taken.size()) + " hung, tree at " +
                       std::to_string(treeObject->GetTransform().Position().y) + ")";
            const Engine::Vec2 grab = body ? body->WorldCenter() : rest.XY();
            if (!robot.Drag({grab.x, grab.y, 0}, {place.x, place.y, 0}, 0.6))
                return gameId + ": the drag was refused";
            robot.Wait(0.3);
            // Back at its place: it did not hang; lower next time.
            const Engine::Vec3 now = decoration->GetTransform().Position();
            hung = Engine::Vec3::Distance(now, rest) > 0.05f;
            if (hung)
                taken.push_back(place);
            else
                below = place.y - 0.5f;
        }
        if (!hung) return gameId + ": a decoration would not hang";
    }
    return "";
}

void RegisterDecorateSolvers(SolverRegistry& registry) {
    registry.Add("DecorateTheTree", [] { return std::make_unique<DecorateSolver>(); });
}

}  // namespace Mossaria
