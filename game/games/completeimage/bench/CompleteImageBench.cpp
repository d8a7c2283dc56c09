// The family's busiest scene, "FillTheHolesWreck", at 1280x800 under the software renderer (run it with
// LP_NUM_THREADS=2), drawn every frame: twenty whole rounds played as a quick child would (each round piece
// dragged onto its hole in a few frames as soon as it is shown), then the sparkles, the scenery coming
// alive, the friends cheering, the frame going and the congratulations.
// The figures and their limits are the shared ones of game/tests/GameBench.h.
#include "engine/core/Transform.h"
#include "game/games/commons/DragNDropOnGoal.h"
#include "game/tests/GameBench.h"

namespace {

using Piece = Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDropOnGoal;
constexpr const char* kGame = "FillTheHolesWreck";
// Frames a drag takes from the piece to its hole.
constexpr int kDragFrames = 4;

Piece* CurrentPiece(Engine::World& world) {
    for (Piece* p : world.FindObjectsOfType<Piece>())
        if (p->DragEnabled() && !p->OnGoal && !p->GetGameObject().IsDestroyPending()) return p;
    return nullptr;
}

Engine::GameObject* PlaceOf(Engine::World& world, const Engine::GameObject& piece) {
    for (Engine::GameObject* o : world.FindObjectsWithTag(piece.Tag()))
        if (o != &piece && !o->GetComponent<Piece>() && !o->IsDestroyPending()) return o;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    GameBench::Bench bench("completeimage", argc, argv);
    Engine::World& world = bench.World();
    while (bench.NextRound()) {
        const int before = GameBench::Bench::Successes(kGame);
        if (!bench.EnterGame(kGame)) break;
        // Up to half a minute: the game ends a few seconds after the last hole is filled.
        bool won = false;
        while (!(won = GameBench::Bench::Successes(kGame) > before) && bench.PlayTime() < 30) {
            Piece* piece = CurrentPiece(world);
            Engine::GameObject* place = piece ? PlaceOf(world, piece->GetGameObject()) : nullptr;
            if (!place) {
                bench.Frame();
                continue;
            }
            const Engine::Vec3 from = piece->GetTransform().Position(), to = place->GetTransform().Position();
            bench.Finger(Engine::PointerPhase::Began, from);
            bench.Frame();
            for (int i = 1; i <= kDragFrames; ++i) {
                bench.Finger(Engine::PointerPhase::Moved,
                             Engine::Vec3::Lerp(from, to, i / float(kDragFrames)));
                bench.Frame();
            }
            bench.Finger(Engine::PointerPhase::Ended, to);
            bench.Frame();
        }
        bench.LeaveGame(won);
    }
    return bench.Report(kGame);
}
