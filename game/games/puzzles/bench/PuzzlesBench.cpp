// The family's busiest scene, "PuzzleWreck", headless at 1280x800 and drawn every frame: whole rounds
// played as a child would (each round piece dragged onto its hole over a few frames, then the sparkles, the
// scenery coming alive, the friends cheering, the frame shrinking away and the congratulations). The time
// reported is the median frame; the counters add the 99th percentile and the peak memory after the rounds.
//
//   LP_NUM_THREADS=2 build/release/bench/bench_puzzles
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistration.h"
#include "game/games/commons/DragNDropOnGoal.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

using Clock = std::chrono::steady_clock;
using Piece = Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDropOnGoal;
constexpr int kWidth = 1280, kHeight = 800;

struct PuzzleWreckWorld {
    GameTest::TestProfile profile{"mossaria-puzzles-bench"};
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::RenderSystem* render = nullptr;
    Engine::InputSystem* input = nullptr;
    std::vector<double> frames;

    PuzzleWreckWorld() {
        profile.Open();
        world->MakeCurrent();
        render = &world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(kWidth, kHeight)));
        render->SetSkipUnchangedFrames(false);
        render->Device().SetDrawOnlyWhenRead(false);  // every frame drawn, as on a screen
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        Quillfin::RegisterGame(*world);
        world->LoadSceneNow(Quillfin::FirstScene());
        GameTest::RunUntilScene(*world, "MainMenu", 15);
    }
    ~PuzzleWreckWorld() {
        world.reset();
        profile.Close();
    }
    void Tick() {
        const auto start = Clock::now();
        world->Tick();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at) {
        Engine::PointerEventData e;
        e.finger = 0;
        e.phase = phase;
        Engine::Camera* camera = Engine::Camera::Main();
        e.screen = camera ? camera->WorldToScreen(at) : Engine::Vec2{};
        input->Inject(e);
        Tick();
    }
    Piece* CurrentPiece() {
        for (Piece* p : world->FindObjectsOfType<Piece>())
            if (p->DragEnabled() && !p->OnGoal && !p->GetGameObject().IsDestroyPending()) return p;
        return nullptr;
    }
    Engine::GameObject* PlaceOf(const Engine::GameObject& piece) {
        for (Engine::GameObject* o : world->FindObjectsWithTag(piece.Tag()))
            if (o != &piece && !o->GetComponent<Piece>() && !o->IsDestroyPending()) return o;
        return nullptr;
    }
    // One whole game, from the menu's call to the congratulations.
    void Round() {
        Quillfin::UI::UIController::Instance()->LoadScene("PuzzleWreck", false);
        GameTest::RunUntilScene(*world, "PuzzleWreck");
        for (int frame = 0; frame < 30 * 30; ++frame) {
            Piece* piece = CurrentPiece();
            Engine::GameObject* place = piece ? PlaceOf(piece->GetGameObject()) : nullptr;
            if (!place) {
                Tick();
                // Over once the congratulations have been up a moment.
                if (frame > 30 * 14) break;
                continue;
            }
            const Engine::Vec3 from = piece->GetTransform().Position(), to = place->GetTransform().Position();
            Pointer(Engine::PointerPhase::Began, from);
            for (int i = 1; i <= 8; ++i)
                Pointer(Engine::PointerPhase::Moved, Engine::Vec3::Lerp(from, to, i / 8.0f));
            Pointer(Engine::PointerPhase::Ended, to);
        }
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        GameTest::RunUntilScene(*world, "MainMenu");
    }
};

void BM_PuzzleWreckFrame(benchmark::State& state) {
    PuzzleWreckWorld wreck;
    int rounds = 0;
    for (auto _ : state) {
        wreck.frames.clear();
        wreck.Round();
        ++rounds;
        std::vector<double> sorted = wreck.frames;
        std::sort(sorted.begin(), sorted.end());
        state.SetIterationTime(sorted.empty() ? 0 : sorted[sorted.size() / 2] / 1000);
        state.counters["p99_frame_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["rounds"] = rounds;
    // Every frame is drawn (none skipped as unchanged), so the medians are of real frames.
    state.counters["frames_drawn"] = static_cast<double>(wreck.render->FramesDrawn());
}
BENCHMARK(BM_PuzzleWreckFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
