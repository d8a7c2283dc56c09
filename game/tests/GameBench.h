#pragma once
// What the families' benchmarks share: the whole game on a headless screen of 1280x800 with every frame
// drawn (software renderer under MOSSARIA_RENDER=software; run with LP_NUM_THREADS=2), rounds played from
// the main menu to the congratulations and back, each frame timed, and one verdict:
//   - the frame's median and 99th percentile below 33 ms,
//   - every round won,
//   - the sprite rasters held below the device's budget (64 MiB) at every frame's end: reaching it means the
//     device had to drop pictures to make room,
//   - what the engine holds for pictures and sounds no more than a tenth over the first round's peak,
//   - the process's peak within the budget given (MiB, the first argument; 512 by default).
// `--quick` plays two rounds; MOSSARIA_BENCH_SLOW=<ms> lists the frames slower than that. A bench writes only
// its game's play:
//
//   GameBench::Bench bench("bubbles", argc, argv);
//   for (int round = 0; bench.NextRound(); ++round) {
//       if (!bench.EnterGame("ExplodeBubbles")) break;
//       while (!won && bench.PlayTime() < 60) { bench.Finger(...); bench.Frame(); }
//       bench.LeaveGame(won);
//   }
//   return bench.Report("ExplodeBubbles");
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/HeldBytes.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace GameBench {

constexpr int kWidth = 1280, kHeight = 800;
constexpr double kFrameBudgetMs = 33.0;
constexpr int kFps = Engine::World::kFrameRate;

/// The value below which a share `q` of `ms` lies (nearest rank).
inline double Percentile(std::vector<double> ms, double q) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
}

class Bench {
public:
    /// The game up to its main menu; `name` names the profile folder and the messages.
    Bench(const std::string& name, int argc, char** argv) : _name(name), _profile("mossaria-bench-" + name) {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--quick") == 0)
                _rounds = 2;
            else
                _budgetMiB = std::atof(argv[i]);
        }
        if (const char* slow = std::getenv("MOSSARIA_BENCH_SLOW")) _slowMs = std::atof(slow);
        _profile.Open();
        _world.MakeCurrent();
        GameTest::InstallSceneData(_world, true);
        _world.AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        _input = &GameTest::AddPlaySystems(_world, kWidth, kHeight);
        _render = &_world.AddSystem(std::make_unique<Engine::RenderSystem>(
            Engine::RenderDevice::CreateHeadless(kWidth, kHeight, true)));
        _render->SetSkipUnchangedFrames(false);
        // Every frame drawn, as on a screen (headless frames are otherwise drawn only when read).
        _render->Device().SetDrawOnlyWhenRead(false);
        _world.GetSystem<Engine::UISystem>()->SetScreenSize({kWidth, kHeight});
        // As in the app: paint layers watch the world's presses from the lowest order.
        Engine::World* world = &_world;
        _input->AddPointerInterceptor(
            std::numeric_limits<int>::min(), [world](const Engine::PointerEventData& e) {
                const auto phase = e.phase == Engine::PointerPhase::Began ? Engine::PaintLayer::Phase::Began
                                   : e.IsEnd()                            ? Engine::PaintLayer::Phase::Ended
                                                                          : Engine::PaintLayer::Phase::Moved;
                Engine::PaintLayer::DispatchPointer(*world, e.finger, phase, e.world.XY());
                return false;
            });
        Quillfin::RegisterGame(_world);
        _ready =
            _world.LoadSceneNow(Quillfin::FirstScene()) && GameTest::RunUntilScene(_world, "MainMenu", 20);
        if (!_ready) std::fprintf(stderr, "bench_%s: the main menu never came\n", _name.c_str());
        std::printf("backend: %s\n", _render->Device().Describe().c_str());
        std::fflush(stdout);
        Engine::HeldBytes::ResetPeak();
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    Engine::World& World() { return _world; }
    Engine::InputSystem& Input() { return *_input; }
    Engine::RenderSystem& Render() { return *_render; }
    int Rounds() const { return _rounds; }

    /// True while rounds are left to play (and the game started).
    bool NextRound() const { return _ready && _played < _rounds; }

    /// From the main menu into `scene`, then half a second untimed: a scene's pictures are rasterised once,
    /// when first shown.
    bool EnterGame(const std::string& scene) {
        Quillfin::UI::UIController::Instance()->LoadScene(scene, false);
        if (!GameTest::RunUntilScene(_world, scene)) {
            std::fprintf(stderr, "bench_%s: %s never came\n", _name.c_str(), scene.c_str());
            return false;
        }
        Run(kFps / 2);
        _playFrames = 0;
        return true;
    }
    /// The wins of `game` stored in the profile (they count once the congratulations open).
    static int Successes(const std::string& game) {
        const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
        return store ? store->GetInt(game + "-successes", 0) : 0;
    }
    /// Seconds of timed play since EnterGame.
    double PlayTime() const { return static_cast<double>(_playFrames) / kFps; }

    /// A finger's event at a point of the world, dispatched in the next frame.
    void Finger(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        Engine::Camera* camera = Engine::Camera::Main();
        e.screen = camera ? camera->WorldToScreen(at) : Engine::Vec2{};
        _input->Inject(e);
    }

    /// One frame, timed. With MOSSARIA_BENCH_SLOW=<ms> in the environment, each frame slower than that is
    /// printed with its round, its time in the round, the render system's share and the rasters it made.
    void Frame() {
        const std::int64_t rasters = Engine::HeldBytes::Of(Engine::Held::SpriteRasters);
        const double cpu0 = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        _world.Tick();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _frameMs.push_back(ms);
        _cpuMs.push_back(ThreadCpuMs() - cpu0);
        const std::int64_t now = Engine::HeldBytes::Of(Engine::Held::SpriteRasters);
        _rasterPeak = std::max(_rasterPeak, now);
        NoteHeld();
        if (_slowMs > 0 && ms > _slowMs) {
            const std::vector<float> render = _render->FrameTimesSince(_render->FramesTimed() - 1);
            std::printf(
                "slow frame: round %d at %.2f s: %.1f ms (render %.1f ms, main thread's processor %.1f ms), "
                "sprite rasters %+lld KiB\n",
                _played + 1, PlayTime(), ms, render.empty() ? 0.0 : render.back(), _cpuMs.back(),
                static_cast<long long>((now - rasters) / 1024));
        }
        ++_playFrames;
    }
    /// Frames not timed (loading, waiting for a menu).
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            _world.Tick();
            _rasterPeak = std::max(_rasterPeak, Engine::HeldBytes::Of(Engine::Held::SpriteRasters));
            NoteHeld();
        }
    }

    /// The end of a round: `congratsFrames` timed frames of the congratulations, dismissed as a child's tap
    /// does once it may be, then home to the main menu.
    void LeaveGame(bool won, int congratsFrames = 2 * kFps) {
        if (won) ++_won;
        for (int i = 0; i < congratsFrames; ++i)
            Frame();
        auto* ui = Quillfin::UI::UIController::Instance();
        for (int i = 0; i < 10 * kFps && !ui->CanRemoveCongrats; ++i)
            Run(1);
        ui->RemoveCongrats();
        ui->LoadScene("MainMenu", false);
        GameTest::RunUntilScene(_world, "MainMenu");
        if (_played++ == 0) _firstPeak = Engine::HeldBytes::Peak();
    }

    /// Prints the figures of `what` and gives the exit code: 0 when every figure is within its limit.
    int Report(const std::string& what) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        const double median = Percentile(_frameMs, 0.5), p99 = Percentile(_frameMs, 0.99);
        const double mib = 1024.0 * 1024.0;
        std::printf(
            "%s: %d of %d rounds won, %zu frames at %dx%d: median %.2f ms, p99 %.2f ms; peak memory %.1f "
            "MiB; "
            "sprite rasters %.1f MiB at most (budget %.0f); held for pictures and sounds %.1f MiB after the "
            "first round, %.1f MiB at most\n",
            what.c_str(), _won, _rounds, _frameMs.size(), kWidth, kHeight, median, p99, peakMiB,
            static_cast<double>(_rasterPeak) / mib,
            static_cast<double>(Engine::RenderDevice::kDefaultRasterBudget) / mib,
            static_cast<double>(_firstPeak) / mib, static_cast<double>(Engine::HeldBytes::Peak()) / mib);
        // On a loaded machine the wall-clock figures include waiting for a core: the main thread's processor
        // time (the software renderer draws on it) tells the frame's own cost apart.
        std::printf("%s: main thread's processor time per frame: median %.2f ms, p99 %.2f ms\n", what.c_str(),
                    Percentile(_cpuMs, 0.5), Percentile(_cpuMs, 0.99));
        std::printf("%s: the most held at a frame's end: %s (in %s)\n", what.c_str(), _heldWhat.c_str(),
                    _heldWhen.c_str());
        const bool flat = Engine::HeldBytes::Peak() <= _firstPeak * 11 / 10;
        const bool ok = !_frameMs.empty() && _won == _rounds && flat && median < kFrameBudgetMs &&
                        p99 < kFrameBudgetMs && peakMiB <= _budgetMiB &&
                        _rasterPeak < Engine::RenderDevice::kDefaultRasterBudget;
        return ok ? 0 : 1;
    }

private:
    // The most held at the end of a frame, and by what.
    void NoteHeld() {
        if (Engine::HeldBytes::Total() <= _heldAtFrameEnd) return;
        _heldAtFrameEnd = Engine::HeldBytes::Total();
        _heldWhat = Engine::HeldBytes::Describe();
        _heldWhen = _world.ActiveSceneName();
    }
    static double ThreadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    std::string _name;
    // Declared before the world, so the world goes first and the store outlives it.
    GameTest::TestProfile _profile;
    Engine::World _world;
    Engine::InputSystem* _input = nullptr;
    Engine::RenderSystem* _render = nullptr;
    bool _ready = false;
    int _rounds = 20;
    double _budgetMiB = 512;
    double _slowMs = 0;
    int _played = 0, _won = 0;
    std::int64_t _playFrames = 0;
    std::vector<double> _frameMs, _cpuMs;
    std::int64_t _rasterPeak = 0, _firstPeak = 0, _heldAtFrameEnd = 0;
    std::string _heldWhat, _heldWhen;
};

}  // namespace GameBench
