/*
 * Plays the game with random taps, drags, widget presses, back keys and scene changes, and stops
 * at the first failure with a command line to replay it. RunMonkey builds a Monkey and calls Run,
 * which picks a weighted kind per event; Send turns it into input or a scene load, Frame advances
 * the world, and CheckWorld judges the result. The draws come from one seeded generator, so their
 * number and order are part of what makes a seed repeatable. File-level atomics share the current
 * event and seed with the signal handler and a watchdog thread, which report crashes and hangs.
 */
#include "app/monkey/Monkey.h"

#include <pthread.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <thread>

#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/data/GameCatalogue.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/UIController.h"

namespace Mossaria {

namespace {

// What a crash handler may read: set before each event, printed with write(2) only.
std::atomic<std::int64_t> g_event{-1};
std::atomic<std::uint64_t> g_seed{0};
// Keeps the watchdog's loop going; Run clears it to let that thread end.
std::atomic<bool> g_running{false};

// Events count from 0 but --monkey takes a number of events, hence the plus one: a failure in
// event 41 is replayed with --monkey 42.
void WriteReplay(const char* what) {
    char line[256];
    const int n = std::snprintf(
        line, sizeof line,
        "monkey: FAILED: %s during event %lld; replay with: mossaria --headless --seed "
        "%llu --monkey %lld\n",
        what, static_cast<long long>(g_event.load()), static_cast<unsigned long long>(g_seed.load()),
        static_cast<long long>(g_event.load() + 1));
    // snprintf returns the length it wanted, which may exceed the buffer, so the count is capped
    // at the 255 characters really there. The (void)! drops write's result without a warning.
    if (n > 0) (void)!::write(2, line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
}

#if defined(__SANITIZE_ADDRESS__)
// On a hang the watchdog asks the main thread where it is stuck.
extern "C" void OnWhereAreYou(int) {
    // Prints the stack of the thread that runs the handler, which is why the watchdog aims the
    // signal at the main thread.
    __sanitizer_print_stack_trace();
}
#endif

extern "C" void OnFatalSignal(int sig) {
    WriteReplay(sig == SIGSEGV ? "segmentation fault" : sig == SIGFPE ? "arithmetic fault" : "abort");
    // With the default action back in place, raising the signal again ends the process with that
    // signal's own status, so a calling script still sees a crash. Simply returning from a
    // segmentation fault would run the faulting instruction again.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Weights of each kind, per thousand: mostly presses anywhere, as a child's are.
constexpr int kWeights[] = {400, 170, 20, 250, 60, 60, 40};
// Run casts the drawn index straight to Kind, so the weights must follow the order of the enum.
// This catches a missing or extra weight, but not two that are swapped.
static_assert(sizeof kWeights / sizeof kWeights[0] == static_cast<int>(Monkey::Kind::Count));

// Seconds without a finished event after which the run counts as hung.
constexpr int kHangSeconds = 120;

// Matches any of the words as a substring of the lowercased name, so "next" finds "NextLevel". The
// words themselves aren't lowercased and must be given that way.
bool NameHasAny(const std::string& name, const std::vector<std::string>& words) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const std::string& w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

// The generator is the monkey's own, apart from Engine::Random, so the game's draws don't disturb
// the choice of events. The catalogue ids are kept so ChangeScene can tell games from other
// scenes.
Monkey::Monkey(Engine::World& world, std::uint64_t seed, std::vector<std::string> scenes)
    : _world(world), _random(seed), _scenes(std::move(scenes)) {
    g_seed = seed;
    for (const auto& game : Quillfin::Data::GameCatalogue::Build())
        _games.insert(game.Id);
}

// The set removes names found both on disk and in the catalogue, and sorts them. Directory order
// is unspecified, and scenes are picked by index, so without the sorting one seed could visit
// different scenes on different machines.
std::vector<std::string> Monkey::AllScenes() {
    std::set<std::string> names;
    std::error_code ec;
    // With the error code overload, a missing scenes folder gives an empty loop instead of an
    // exception.
    for (const auto& f : std::filesystem::directory_iterator(Engine::AssetPaths::AssetsDir() / "scenes", ec))
        if (f.path().extension() == ".json") names.insert(f.path().stem().string());
    for (const auto& game : Quillfin::Data::GameCatalogue::Build())
        names.insert(game.Id);
    return {names.begin(), names.end()};
}

// Both ends are included and lo must not exceed hiInclusive. Each call advances the shared
// generator, so adding or removing a draw anywhere changes the rest of the run for a given seed.
int Monkey::Uniform(int lo, int hiInclusive) {
    return std::uniform_int_distribution<int>(lo, hiInclusive)(_random);
}

Engine::Vec2 Monkey::RandomPoint() {
    const auto* ui = Engine::UISystem::Current();
    // Without a UI system a 1280 by 800 screen is assumed; x then ranges from -25.6 to 1305.6 and
    // y from -16 to 816.
    const Engine::Vec2 size = ui ? ui->ScreenSize() : Engine::Vec2{1280, 800};
    // A little past the edges too: fingers slide off the glass.
    std::uniform_real_distribution<float> x(-0.02f * size.x, 1.02f * size.x),
        y(-0.02f * size.y, 1.02f * size.y);
    // Braces evaluate left to right, so x is drawn before y; a plain function call wouldn't
    // promise that order.
    return {x(_random), y(_random)};
}

// Writes through _report, which points at a report just while Run is going, so code that advances
// frames must be called from within Run.
void Monkey::Frame() {
    _world.Tick();
    ++_report->frames;
    _report->scenesSeen.insert(_world.ActiveSceneName());
}

// Presses all points at once, one finger per point. A negative holdFrames takes one frame in all;
// otherwise the press lasts holdFrames + 2 frames, one after the touch and one after the release.
// moveTo is either empty for a still press or has a target for each point.
void Monkey::Press(const std::vector<Engine::Vec2>& points, int holdFrames,
                   const std::vector<Engine::Vec2>& moveTo) {
    auto* input = Engine::InputSystem::Current();
    if (!input) return;
    auto send = [&](int finger, Engine::PointerPhase phase, Engine::Vec2 at) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = at;
        input->Inject(e);
    };
    const int fingers = static_cast<int>(points.size());
    for (int f = 0; f < fingers; ++f)
        send(f, Engine::PointerPhase::Began, points[f]);
    if (holdFrames < 0) {
        // A tap quicker than a frame: both ends arrive together.
        for (int f = 0; f < fingers; ++f)
            send(f, Engine::PointerPhase::Ended, points[f]);
        Frame();
        return;
    }
    Frame();
    for (int step = 1; step <= holdFrames; ++step) {
        if (!moveTo.empty()) {
            // Runs up to exactly 1, so the last move lands on the target: with holdFrames 4 the
            // steps are 0.25, 0.5, 0.75 and 1. A holdFrames of 0 skips the loop and with it the
            // division.
            const float t = static_cast<float>(step) / static_cast<float>(holdFrames);
            for (int f = 0; f < fingers; ++f)
                send(f, Engine::PointerPhase::Moved, points[f] + (moveTo[f] - points[f]) * t);
        }
        Frame();
    }
    // Now and then the system takes a press away (a call, a notification) instead of the finger lifting.
    const bool cancel = Uniform(0, 49) == 0;
    // All fingers end the same way, since cancel is drawn once per press, and they end where the
    // last move left them.
    for (int f = 0; f < fingers; ++f)
        send(f, cancel ? Engine::PointerPhase::Cancelled : Engine::PointerPhase::Ended,
             moveTo.empty() ? points[f] : moveTo[f]);
    Frame();
}

// Presses the centre of a random active, interactable widget whose name contains one of the words;
// an empty list accepts any name. Returns false, with nothing sent and no frame run, when no
// widget qualifies, so callers can fall back to something else.
bool Monkey::PressWidgetNamed(const std::vector<std::string>& words) {
    std::vector<Engine::Vec2> targets;
    for (Engine::Selectable* s : _world.FindObjectsOfType<Engine::Selectable>()) {
        if (!s->IsActiveAndEnabled() || !s->Interactable()) continue;
        if (!words.empty() && !NameHasAny(s->GetGameObject().Name(), words)) continue;
        auto* rect = s->GetGameObject().GetComponent<Engine::RectTransform>();
        if (!rect) continue;
        const Engine::Rect r = rect->ScreenRect();
        // A rectangle with NaN or infinity would give a press position that means nothing.
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h))
            continue;
        targets.push_back(r.Center());
    }
    // Also keeps the index draw below from being asked for the range 0 to -1.
    if (targets.empty()) return false;
    Press({targets[static_cast<std::size_t>(Uniform(0, static_cast<int>(targets.size()) - 1))]},
          Uniform(-1, 1), {});
    return true;
}

void Monkey::ChangeScene() {
    if (_scenes.empty()) return;
    const std::string& name =
        _scenes[static_cast<std::size_t>(Uniform(0, static_cast<int>(_scenes.size()) - 1))];
    // Games go the way a game button sends them (curtain, piano melodies); other scenes straight through the
    // world, as the shell's own changes do.
    const bool isGame = _games.count(name) > 0;
    // The coin is tossed last, so it uses up a draw just for a game scene with a UI controller
    // present.
    if (isGame && Quillfin::UI::UIController::Instance() && Uniform(0, 1) == 0)
        Quillfin::Utils::GamesHelper::LoadGame(name);
    else
        _world.LoadScene(name);
    // Sometimes the child goes on pressing while the new scene comes in; sometimes it waits a moment.
    const int frames = Uniform(0, 3) ? 1 : Uniform(2, 10);
    // At least one frame runs, since the load was merely requested. Three times in four it is
    // exactly one; otherwise 2 to 10.
    for (int i = 0; i < frames; ++i)
        Frame();
}

// Six events in ten use one finger, the rest two or three. The points are drawn before the switch,
// even for kinds that ignore them, and serve as the fallback when no widget can be pressed.
void Monkey::Send(Kind kind) {
    const int fingers = Uniform(0, 9) < 6 ? 1 : Uniform(2, 3);
    std::vector<Engine::Vec2> from, to;
    for (int f = 0; f < fingers; ++f)
        from.push_back(RandomPoint());
    switch (kind) {
        case Kind::Tap:
            Press(from, Uniform(-1, 1), {});
            break;
        case Kind::Drag:
            // A quarter of the drags go to a fresh random point; the others move up to 300 pixels
            // along each axis, which may end off the screen.
            for (int f = 0; f < fingers; ++f)
                to.push_back(Uniform(0, 3) == 0 ? RandomPoint()
                                                : from[f] + Engine::Vec2{Uniform(-300, 300) * 1.0f,
                                                                         Uniform(-300, 300) * 1.0f});
            Press(from, Uniform(2, 5), to);
            break;
        case Kind::LongPress:
            Press(from, Uniform(15, 30), {});
            break;
        case Kind::Widget:
            // With no widget to press, the points drawn above get a tap within a single frame.
            if (!PressWidgetNamed({})) Press(from, -1, {});
            break;
        case Kind::Back:
            if (!PressWidgetNamed({"back", "return", "home", "menu", "close", "previous"})) {
                // The device's back button.
                if (auto* input = Engine::InputSystem::Current()) input->InjectKey(Engine::Key::Escape);
                Frame();
            }
            break;
        case Kind::Next:
            if (!PressWidgetNamed({"next", "retry", "play", "continue", "ok"})) PressWidgetNamed({});
            break;
        case Kind::SceneChange:
            ChangeScene();
            break;
        // Not a real event: the distribution has as many weights as there are kinds, so its
        // highest index is one below Count.
        case Kind::Count:
            break;
    }
}

// An empty string means the world is sound; other text becomes the report's failure and ends the
// run.
std::string Monkey::CheckWorld() {
    if (_world.ActiveSceneName().empty()) return "no active scene";
    // Long-lived controllers are one each; a copy from a reloaded scene must be gone by the next frame.
    if (_world.FindObjectsOfType<Quillfin::UI::UIController>(true).size() > 1) {
        // A copy may still be there right after a scene change, so one more frame runs before it
        // counts as a failure. That frame adds to the report's total like the others.
        Frame();
        if (_world.FindObjectsOfType<Quillfin::UI::UIController>(true).size() > 1)
            return "two UI controllers outlived a frame";
    }
    return {};
}

MonkeyReport Monkey::Run(std::int64_t events) {
    MonkeyReport report;
    _report = &report;
    // Must be set before the watchdog starts, or its loop could end at once.
    g_running = true;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        std::signal(sig, OnFatalSignal);
    // A watchdog for events that never end (an endless loop in a frame, a routine that spins).
    std::atomic<std::int64_t> lastDone{-1};
    [[maybe_unused]] const pthread_t mainThread = pthread_self();
    std::thread watchdog([&lastDone, mainThread] {
        // Differs from lastDone's starting -1, so the first look counts as progress and starts the
        // clock.
        std::int64_t seen = -2;
        auto since = std::chrono::steady_clock::now();
        while (g_running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::int64_t now = lastDone.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(kHangSeconds)) {
                WriteReplay("no progress for two minutes (hang)");
#if defined(__SANITIZE_ADDRESS__)
                std::signal(SIGUSR1, OnWhereAreYou);
                pthread_kill(mainThread, SIGUSR1);
                // Gives the main thread time to print its stack before the process ends.
                std::this_thread::sleep_for(std::chrono::seconds(2));
#endif
                // The main thread is stuck and can't be joined, so the process ends at once
                // without destructors or exit handlers. Code 3 tells a hang apart from the 0 and 1
                // that RunMonkey returns.
                std::_Exit(3);
            }
        }
    });
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    const auto start = std::chrono::steady_clock::now();
    report.scenesSeen.insert(_world.ActiveSceneName());
    for (std::int64_t i = 0; i < events; ++i) {
        // Set before the event is sent, so a crash or hang inside it is reported under its own
        // number.
        g_event = i;
        try {
            Send(static_cast<Kind>(pick(_random)));
            report.failure = CheckWorld();
        } catch (const std::exception& e) {
            report.failure = std::string("exception: ") + e.what();
        } catch (...) {
            report.failure = "unknown exception";
        }
        // A failed event counts too: a failure in event 41 leaves events at 42.
        ++report.events;
        lastDone = i;
        if (!report.failure.empty()) {
            report.failedAtEvent = i;
            break;
        }
    }
    // Taken before the join, which can wait out one of the watchdog's 200 ms sleeps.
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_running = false;
    // The thread refers to the local lastDone, so it must end before this function returns.
    watchdog.join();
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        std::signal(sig, SIG_DFL);
    // The report is a local here; clearing the pointer keeps it from dangling.
    _report = nullptr;
    return report;
}

std::string Monkey::Summary(const MonkeyReport& report, std::uint64_t seed) {
    char head[256];
    std::snprintf(head, sizeof head,
                  "monkey: %lld events, %lld frames in %.1f s (%.0f events/s), %zu scenes visited",
                  static_cast<long long>(report.events), static_cast<long long>(report.frames),
                  report.seconds, report.EventsPerSecond(), report.scenesSeen.size());
    std::string out = head;
    out += ":";
    for (const std::string& s : report.scenesSeen)
        out += " " + s;
    if (report.failure.empty()) {
        out += "\nmonkey: no failure (seed " + std::to_string(seed) + ")";
    } else {
        // Gives the same replay line as WriteReplay, for failures that were caught and left the
        // process running.
        out += "\nmonkey: FAILED: " + report.failure + " during event " +
               std::to_string(report.failedAtEvent) + "; replay with: mossaria --headless --seed " +
               std::to_string(seed) + " --monkey " + std::to_string(report.failedAtEvent + 1);
    }
    return out;
}

// Also seeds the engine's own generator, so the game's draws repeat as well as the monkey's. It
// therefore has to run before the game draws its first number.
std::uint64_t ChooseMonkeySeed(std::optional<std::uint64_t> given) {
    std::uint64_t seed = 0;
    if (given) {
        seed = *given;
    } else {
        std::random_device device;
        // The device gives 32 bits at a time: one draw fills the upper half and another the lower.
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    Engine::Random::Seed(seed);
    return seed;
}

int RunMonkey(Engine::World& world, std::int64_t events, std::uint64_t seed) {
    std::printf("monkey: seed %llu, %lld events\n", static_cast<unsigned long long>(seed),
                static_cast<long long>(events));
    // Pushes the seed out of the buffer now, so it isn't lost if the process dies during the run.
    std::fflush(stdout);
    // Every frame's drawing is built and checked, but only one a second goes through the (software) device:
    // that is where a headless run spends most of its time, and none of it is our code.
    if (auto* render = world.GetSystem<Engine::RenderSystem>()) render->SetDrawEvery(30);
    Monkey monkey(world, seed, Monkey::AllScenes());
    const MonkeyReport report = monkey.Run(events);
    std::printf("%s\n", Monkey::Summary(report, seed).c_str());
    // Becomes the exit code: 0 for a run without failure, 1 for a failure that was caught.
    return report.failure.empty() ? 0 : 1;
}

}  // namespace Mossaria
