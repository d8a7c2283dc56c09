#include "app/autoplay/common/DragToTaggedGoalSolver.h"

#include <limits>
#include <map>

#include "app/autoplay/Robot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/games/commons/DragNDrop.h"
#include "game/games/commons/DragNDropOnGoal.h"

namespace Mossaria {

namespace {

using Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDrop;
using Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDropOnGoal;

// The object's drag-and-drop item, whatever the family calls its own kind of piece.
const DragNDrop* ItemOf(const Engine::GameObject& o) {
    for (const Engine::Component* c : o.Components())
        if (const auto* item = dynamic_cast<const DragNDrop*>(c)) return item;
    return nullptr;
}

bool IsPickable(const Engine::GameObject& o) {
    const DragNDrop* item = ItemOf(o);
    if (!item || !item->Enabled() || !item->DragEnabled()) return false;
    const auto* onGoal = dynamic_cast<const DragNDropOnGoal*>(item);
    return !(onGoal && onGoal->OnGoal);
}

bool HasComponentNamed(Robot& robot, const Engine::GameObject& o, const std::string& type) {
    for (Engine::GameObject* found : robot.FindWithComponent(type))
        if (found == &o) return true;
    return false;
}

}  // namespace

std::vector<Engine::GameObject*> DragToTaggedGoalSolver::Pieces(Robot& robot) {
    std::vector<Engine::GameObject*> pieces;
    for (Engine::GameObject* o : robot.World().Objects())
        if (o->ActiveInHierarchy() && !o->IsDestroyPending() && IsPickable(*o)) pieces.push_back(o);
    return pieces;
}

Engine::GameObject* DragToTaggedGoalSolver::GoalFor(Robot& robot, const Engine::GameObject& piece,
                                                    const std::string& goalComponent) {
    const std::string& tag = piece.Tag();
    if (tag.empty() || tag == "Untagged") return nullptr;
    const Engine::Vec3 from = piece.GetTransform().Position();
    Engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Engine::GameObject* o : robot.World().Objects()) {
        // A piece is never another piece's goal, placed or not: a goal is where pieces go.
        if (o == &piece || o->Tag() != tag || !o->ActiveInHierarchy() || o->IsDestroyPending() || ItemOf(*o))
            continue;
        if (!goalComponent.empty() && !HasComponentNamed(robot, *o, goalComponent)) continue;
        const float d = Engine::Vec3::Distance(from, o->GetTransform().Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

std::string DragToTaggedGoalSolver::Play(Robot& robot, const std::string& gameId) {
    if (!robot.WaitUntil([&] { return !Pieces(robot).empty(); }, _settings.firstPieceTimeout))
        return gameId + ": no piece to drag";
    std::map<std::uint64_t, int> misses;  // by piece id
    int placed = 0;
    // Far more rounds than pieces: each drags once or waits, so a scene that never settles still ends.
    constexpr int kMaxRounds = 500;
    for (int round = 0; round < kMaxRounds && !robot.Stopping(); ++round) {
        // The next piece that has not missed too often and has a goal on screen.
        Engine::GameObject* piece = nullptr;
        Engine::GameObject* goal = nullptr;
        std::string why;
        for (Engine::GameObject* p : Pieces(robot)) {
            // Why the first piece passed over cannot be placed is what the line tells.
            if (misses[p->Id()] >= _settings.triesPerPiece) {
                if (why.empty()) why = gameId + ": " + p->Name() + " did not stay on its goal";
                continue;
            }
            goal = GoalFor(robot, *p, _settings.goalComponent);
            if (goal) {
                piece = p;
                break;
            }
            if (why.empty()) why = gameId + ": no goal tagged \"" + p->Tag() + "\" for " + p->Name();
        }
        if (!piece) {
            if (!why.empty()) return why;
            // None left: a next one may still come in; none coming after a drop means the game is won.
            if (robot.WaitUntil([&] { return !Pieces(robot).empty(); }, _settings.nextPieceTimeout)) continue;
            return placed > 0 ? "" : gameId + ": the pieces went away";
        }
        const std::uint64_t id = piece->Id();
        // A look first, as a child would; then the drag, looked up again in case the piece moved.
        robot.Wait(_settings.lookSeconds);
        piece = robot.World().FindById(id);
        if (!piece || !IsPickable(*piece)) continue;
        goal = GoalFor(robot, *piece, _settings.goalComponent);
        if (!goal) continue;
        if (!robot.Drag(piece->GetTransform().Position(), goal->GetTransform().Position(),
                        _settings.dragSeconds))
            return gameId + ": the drag was refused";
        // Placed, it is no longer pickable (or it is gone); a miss sends it back to its start.
        auto settled = [&] {
            const Engine::GameObject* now = robot.World().FindById(id);
            return !now || now->IsDestroyPending() || !now->ActiveInHierarchy() || !IsPickable(*now);
        };
        if (robot.WaitUntil(settled, 0.5))
            ++placed;
        else
            ++misses[id];
    }
    return gameId + (robot.Stopping() ? ": stopped" : ": still pieces to drag after every round");
}

}  // namespace Mossaria
