/*
 * Plays the two sea-cleaning games through the robot's pointer, reading the live scene to decide
 * where to press and when to stop. Each solver waits until its game accepts input, acts, then
 * looks again at what is left and repeats within a fixed limit. Controllers are looked up afresh
 * after robot actions, because the scene can change while those run. Play gives back an empty
 * result when the game was finished, otherwise the game id followed by a reason.
 */
#include "game/games/green/solver/GreenSolver.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/Solver.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/games/green/OilCollider.h"
#include "game/games/green/ThrowOutTheTrashController.h"
#include "game/games/green/Trash.h"
#include "game/games/green/TrashCan.h"

namespace Mossaria {

namespace {

namespace Oil = Quillfin::Games::Green::CleanTheOil;
namespace Bin = Quillfin::Games::Green::ThrowOutTheTrash;

template <typename T>
T* Find(Robot& robot) {
    return robot.World().FindObjectOfType<T>();
}

// The centre of a target's box, where a finger surely wipes it.
Engine::Vec3 Centre(const Oil::OilCollider& target) {
    Engine::Vec3 p = target.GetTransform().Position();
    if (const auto* box = target.GetComponent<Engine::BoxCollider2D>()) {
        p.x += box->Offset().x;
        p.y += box->Offset().y;
    }
    return p;
}

// Skips targets awaiting destruction as well as cleaned ones, so that the robot does not spend
// drags on objects about to vanish.
std::vector<Oil::OilCollider*> Targets(Robot& robot) {
    std::vector<Oil::OilCollider*> out;
    for (Oil::OilCollider* t : robot.World().FindObjectsOfType<Oil::OilCollider>())
        if (!t->Cleaned() && !t->GetGameObject().IsDestroyPending()) out.push_back(t);
    return out;
}

class CleanTheOilSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override {
        auto playing = [&] {
            const auto* game = Find<Oil::CleanTheOilController>(robot);
            // Waiting for a target as well as for play to begin makes sure there is something to
            // wipe before the sweep starts.
            return game && game->Playing() && !Targets(robot).empty();
        };
        if (!robot.WaitUntil(playing, 30)) return gameId + ": the oil never came down";
        const auto* game = Find<Oil::CleanTheOilController>(robot);
        const float x = game->XLimit(), y = game->YLimit();
        // One long press from the middle (never on a corner button), then row by row across the sea, a
        // brush width apart.
        std::vector<Engine::Vec3> path{{0, 0, 0}};
        bool leftToRight = true;
        // Rows start one unit inside the lower edge and lie two apart: with y = 6 they run at -5,
        // -3, -1, 1, 3 and 5.
        for (float row = -y + 1; row < y; row += 2) {
            // Each row adds its two ends, half a unit inside the sides. Swapping the direction
            // every time makes the link to the next row a short vertical step: with x = 10 the
            // first row ends at 9.5 and the second begins there.
            path.push_back({leftToRight ? -x + 0.5f : x - 0.5f, row, 0});
            path.push_back({leftToRight ? x - 0.5f : -x + 0.5f, row, 0});
            leftToRight = !leftToRight;
        }
        robot.Stroke(path, 24);
        // What is left, reached by a drag from the middle so that no press lands on a button.
        for (int round = 0; round < 3 && !robot.Stopping(); ++round) {
            const auto* g = Find<Oil::CleanTheOilController>(robot);
            if (!g || g->GameOver()) break;
            for (Oil::OilCollider* t : Targets(robot)) {
                const Engine::Vec3 to = Centre(*t);
                robot.Drag({0, 0, 0}, to, 0.2);
                const auto* now = Find<Oil::CleanTheOilController>(robot);
                // Leaves only the inner loop; the check at the top of the next round then ends the
                // outer one.
                if (!now || now->GameOver()) break;
            }
        }
        const auto* end = Find<Oil::CleanTheOilController>(robot);
        // Success is judged by the controller's own end of game, not by an empty target list,
        // since the game can end with some oil left.
        if (!end || !end->GameOver()) return gameId + ": oil left after wiping everywhere";
        return {};
    }
};

class ThrowOutTheTrashSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override {
        auto ready = [&] {
            const auto* game = Find<Bin::ThrowOutTheTrashController>(robot);
            return game && game->Ready();
        };
        if (!robot.WaitUntil(ready, 20)) return gameId + ": the trash never became draggable";
        // Takes the first remaining piece on every try, so a drag that misses is simply repeated.
        // The limit of 40 stops a piece that never goes in from holding the robot forever.
        for (int tries = 0; tries < 40 && !robot.Stopping(); ++tries) {
            const auto* game = Find<Bin::ThrowOutTheTrashController>(robot);
            if (!game) return gameId + ": the game went away";
            if (game->TrashLeft().empty()) return {};
            Bin::TrashCan* can = Find<Bin::TrashCan>(robot);
            Bin::Trash* piece = game->TrashLeft().front().Get();
            if (!can || !piece) return gameId + ": no bin or no piece";
            const Engine::Vec3 from = piece->GetTransform().Position();
            const Engine::Vec3 to = can->GetTransform().Position();
            robot.Wait(0.2);
            if (!robot.Press(from)) return gameId + ": could not press";
            constexpr int steps = 12;
            // Starts at 1 because the press is already at the piece: the moves go from 1/12 of the
            // way to exactly the bin's position at 12/12. Small steps carry the piece along
            // instead of making it jump.
            for (int i = 1; i <= steps; ++i)
                robot.Move(Engine::Vec3::Lerp(from, to, static_cast<float>(i) / steps));
            // Held over the bin until it has noticed the piece.
            robot.Wait(0.3);
            robot.Release();
        }
        // Looks once more after the loop, since the last permitted drag may have cleared the final
        // piece.
        const auto* game = Find<Bin::ThrowOutTheTrashController>(robot);
        return game && game->TrashLeft().empty() ? std::string() : gameId + ": trash left after 40 drags";
    }
};

}  // namespace

// Registers a factory under each game's name, so every request builds a new solver.
void RegisterGreenSolvers(SolverRegistry& registry) {
    registry.Add("CleanTheOil", [] { return std::make_unique<CleanTheOilSolver>(); });
    registry.Add("ThrowOutTheTrash", [] { return std::make_unique<ThrowOutTheTrashSolver>(); });
}

}  // namespace Mossaria
