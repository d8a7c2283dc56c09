// The family's busiest scene, "PuzzleWreck" (nine pieces, three on offer, the zoom), headless at 1280x800
// under the software renderer and drawn every frame (run it with LP_NUM_THREADS=2): twenty rounds played as a
// child would, each piece dragged onto its slot over a few frames, then the zoom, the wait and the
// congratulations. Prints the frame's median and 99th percentile and what the engine holds for pictures and
// sounds; exits 1 when a frame figure reaches 33 ms, the held bytes pass the budget (MiB, the first argument;
// 64 by default) or grow past a tenth over the first round's peak. --quick plays two rounds.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/HeldBytes.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/games/commons/DragNDropOnGoal.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

using Piece = Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDropOnGoal;
constexpr int kWidth = 1280, kHeight = 800;
constexpr double kFrameBudgetMs = 33.0;
constexpr const char* kGame = "PuzzleWreck";

double Percentile(std::vector<double> ms, double q) {
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
}

struct Bench {
    Engine::World& world;
    Engine::InputSystem& input;
    std::vector<double> frameMs;

    void Tick() {
        const auto t0 = std::chrono::steady_clock::now();
        world.Tick();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at) {
        Engine::PointerEventData e;
        e.phase = phase;
        e.screen = Engine::Camera::Main()->WorldToScreen(at);
        input.Inject(e);
        Tick();
    }
    Piece* FirstPiece() {
        for (Piece* p : world.FindObjectsOfType<Piece>())
            if (p->DragEnabled() && !p->OnGoal && p->GetGameObject().ActiveInHierarchy() &&
                !p->GetGameObject().IsDestroyPending())
                return p;
        return nullptr;
    }
    Engine::GameObject* SlotOf(const Engine::GameObject& piece) {
        for (Engine::GameObject* o : world.FindObjectsWithTag(piece.Tag()))
            if (o != &piece && !o->GetComponent<Piece>() && o->ActiveInHierarchy() && !o->IsDestroyPending())
                return o;
        return nullptr;
    }
    // One whole game, from the menu's call to the congratulations; true when it was won.
    bool Round() {
        auto* ui = Quillfin::UI::UIController::Instance();
        ui->LoadScene(kGame, false);
        if (!GameTest::RunUntilScene(world, kGame)) return false;
        // Half a second untimed: the scene's pictures are rasterised once, when first shown.
        world.RunFrames(Engine::World::kFrameRate / 2);
        for (int frame = 0; frame < 40 * Engine::World::kFrameRate && !ui->CanRemoveCongrats; ++frame) {
            Piece* piece = FirstPiece();
            Engine::GameObject* slot = piece ? SlotOf(piece->GetGameObject()) : nullptr;
            if (!slot) {
                Tick();
                continue;
            }
            const Engine::Vec3 from = piece->GetTransform().Position(), to = slot->GetTransform().Position();
            Pointer(Engine::PointerPhase::Began, from);
            for (int i = 1; i <= 8; ++i)
                Pointer(Engine::PointerPhase::Moved, Engine::Vec3::Lerp(from, to, static_cast<float>(i) / 8));
            Pointer(Engine::PointerPhase::Ended, to);
        }
        // Won once the congratulations are up long enough to be dismissed; a second of them is timed.
        const bool won = ui->CanRemoveCongrats;
        for (int i = 0; i < Engine::World::kFrameRate; ++i)
            Tick();
        ui->RemoveCongrats();
        ui->LoadScene("MainMenu", false);
        GameTest::RunUntilScene(world, "MainMenu");
        return won;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 20;
    double budgetMiB = 64;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            rounds = 2;
        else
            budgetMiB = std::atof(argv[i]);
    }
    GameTest::TestProfile profile("mossaria-bench-puzzles");
    profile.Open();
    Engine::World world;
    world.MakeCurrent();
    GameTest::InstallSceneData(world, true);
    world.AddSystem(std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
    Engine::InputSystem& input = GameTest::AddPlaySystems(world, kWidth, kHeight);
    auto& render = world.AddSystem(
        std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(kWidth, kHeight, true)));
    render.SetSkipUnchangedFrames(false);
    // Every frame drawn, as on a screen (headless frames are otherwise drawn only when read).
    render.Device().SetDrawOnlyWhenRead(false);
    world.GetSystem<Engine::UISystem>()->SetScreenSize({kWidth, kHeight});
    Quillfin::RegisterGame(world);
    if (!world.LoadSceneNow(Quillfin::FirstScene()) || !GameTest::RunUntilScene(world, "MainMenu", 20)) {
        std::fprintf(stderr, "bench_puzzles: the main menu never came\n");
        return 1;
    }
    std::printf("backend: %s\n", render.Device().Describe().c_str());
    std::fflush(stdout);

    Bench bench{world, input, {}};
    int won = 0;
    Engine::HeldBytes::ResetPeak();
    std::int64_t firstPeak = 0;
    for (int round = 0; round < rounds; ++round) {
        if (bench.Round()) ++won;
        if (round == 0) firstPeak = Engine::HeldBytes::Peak();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (bench.frameMs.empty()) return 1;
    const double median = Percentile(bench.frameMs, 0.5), p99 = Percentile(bench.frameMs, 0.99);
    const double heldMiB = static_cast<double>(Engine::HeldBytes::Peak()) / (1024.0 * 1024.0);
    std::printf(
        "%s: %d of %d rounds won, %zu frames at %dx%d: median %.2f ms, p99 %.2f ms; process peak %.1f MiB; "
        "held for pictures and sounds %.1f MiB after the first round, %.1f MiB at most (budget %.0f MiB)\n",
        kGame, won, rounds, bench.frameMs.size(), kWidth, kHeight, median, p99,
        static_cast<double>(usage.ru_maxrss) / 1024.0, static_cast<double>(firstPeak) / (1024.0 * 1024.0),
        heldMiB, budgetMiB);
    const bool flat = Engine::HeldBytes::Peak() <= firstPeak * 11 / 10;
    return won == rounds && flat && median < kFrameBudgetMs && p99 < kFrameBudgetMs && heldMiB <= budgetMiB
               ? 0
               : 1;
}
