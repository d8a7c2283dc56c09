// The driver's command lines: any bytes, line by line, against the running game. One game serves every
// input: each input starts on the same screen with the same stored values, because whatever an input changed
// (the scene, fingers left down, the preferences) is put back after it. The game's frames are what costs, so
// an input may run only a few of them in all; lines that would run more, or that end the session or write
// files, are held back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/EngineSetup.h"
#include "app/driver/Driver.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneSystem.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameRegistration.h"

namespace {

using Json = nlohmann::json;

// Frames one input may run in all: enough for a tap, a short drag or a few frames of play.
constexpr double kFrameBudget = 8;
constexpr double kHeldBack = 1e9;

double Number(const Json& r, const char* key, double absent) {
    const auto it = r.find(key);
    if (it == r.end()) return absent;
    // A value of another type is refused by the command before it runs a frame.
    return it->is_number() ? it->get<double>() : 0;
}

// The most frames a line can run (the driver's defaults where a value is absent); kHeldBack for lines the
// harness keeps out: the end of the session and files.
double FrameCost(const std::string& line) {
    const Json r = Json::parse(line, nullptr, false);
    if (!r.is_object()) return 0;
    const auto it = r.find("do");
    if (it == r.end() || !it->is_string()) return 0;
    const std::string& command = it->get_ref<const std::string&>();
    double cost = 0;
    if (command == "quit" || command == "screenshot") {
        return kHeldBack;
    } else if (command == "advance") {
        cost = r.contains("frames") ? Number(r, "frames", 1) : Number(r, "seconds", 1.0 / 30) * 30;
    } else if (command == "until") {
        cost = Number(r, "timeout", 10) * 30 + 1;
    } else if (command == "drag") {
        cost = Number(r, "seconds", 0.5) * 30 + 3;
    } else if (command == "tap" || command == "click") {
        cost = 2;
    } else if (command == "touch") {
        cost = 1;
    }
    // A negative value is refused by the command; it never buys frames for the lines after it.
    return std::isfinite(cost) ? std::max(cost, 0.0) : kHeldBack;
}

bool IsPress(const std::string& line) {
    for (const char* command : {"\"touch\"", "\"tap\"", "\"drag\"", "\"click\""})
        if (line.find(command) != std::string::npos) return true;
    return false;
}

struct Baseline {
    std::string scene;
    std::vector<Engine::PreferenceEntry> preferences;
};

// The screen every input starts on: the first one a child sees after the loading screen. Its file is parsed
// once: building it again from the parsed document is what a reset costs.
const Baseline& Start(Mossaria::Driver& driver) {
    static const Baseline baseline = [&] {
        Engine::World& world = driver.GetWorld();
        for (int frame = 0; frame < 60 * 30 && world.ActiveSceneName() == Quillfin::FirstScene(); ++frame)
            driver.Step();
        driver.Step();
        Baseline b;
        b.scene = world.ActiveSceneName();
        if (auto* store = Engine::PreferenceStore::Current()) b.preferences = store->Entries();
        const std::string file = "scenes/" + b.scene + ".json";
        std::string text, error;
        if (!Engine::SceneLoader::ReadFile((Engine::AssetPaths::AssetsDir() / file).string(), text))
            std::abort();
        auto document = std::make_shared<const Json>(Engine::SceneLoader::Parse(text, error));
        if (document->is_discarded()) std::abort();
        world.RegisterScene(b.scene, [document, file](Engine::World& w) {
            Engine::AssetProblems problems;
            Engine::SceneSystem::Of(w)->Loader().LoadDocument(*document, file, problems);
            for (const Engine::AssetProblem& p : problems)
                std::fprintf(stderr, "%s\n", p.Line().c_str());
        });
        return b;
    }();
    return baseline;
}

bool Same(const std::vector<Engine::PreferenceEntry>& a, const std::vector<Engine::PreferenceEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
    return true;
}

// Puts back what an input changed. `pressed`: it sent touches (fingers may be left down, widgets pressed).
void Restore(Mossaria::Driver& driver, const Baseline& baseline, bool pressed) {
    Engine::World& world = driver.GetWorld();
    if (pressed) {
        if (auto* input = world.GetSystem<Engine::InputSystem>()) {
            // Lifted at the next frame, before anything the next input sends.
            for (int finger = 0; finger < Engine::InputSystem::kMaxFingers; ++finger) {
                Engine::PointerEventData e;
                e.finger = finger;
                e.phase = Engine::PointerPhase::Cancelled;
                input->Inject(e);
            }
        }
    }
    // Touches change the screen (a panel opened, a slider moved); frames alone only move it on in time.
    if (pressed || world.ActiveSceneName() != baseline.scene || !world.PendingScene().empty())
        world.LoadSceneNow(baseline.scene);
    if (auto* store = Engine::PreferenceStore::Current();
        store && !Same(store->Entries(), baseline.preferences)) {
        store->DeleteAll();
        for (const auto& e : baseline.preferences) {
            if (const int* i = std::get_if<int>(&e.value)) store->SetInt(e.key, *i);
            if (const float* f = std::get_if<float>(&e.value)) store->SetFloat(e.key, *f);
            if (const std::string* s = std::get_if<std::string>(&e.value)) store->SetString(e.key, *s);
        }
    }
}

}  // namespace

// The game keeps its state from one input to the next, so most inputs allocate more than they free; with
// its leak check on, libFuzzer would run each of those again and scan the whole game's heap (600 MB) for
// leaks, which took four fifths of the time. Leaks are still reported when the process ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    static char noLeakCheck[] = "-detect_leaks=0";
    args.push_back(noLeakCheck);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Mossaria::Driver& driver = MossariaFuzz::GameDriver();
    const Baseline& baseline = Start(driver);
    Engine::World& world = driver.GetWorld();
    const std::int64_t firstFrame = world.FrameCount();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double budget = kFrameBudget;
    bool pressed = false;  // touches were sent (fingers may be left down, widgets pressed)
    std::size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 16; ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        const double cost = FrameCost(line);
        if (!(cost <= budget)) continue;
        budget -= cost;
        const Json answer = driver.HandleLine(line);
        // The protocol promises exactly one object with "ok" for every line.
        if (!answer.is_object() || !answer.contains("ok")) __builtin_trap();
        // A refused touch command is refused before it sends anything.
        pressed = pressed || (answer["ok"] == true && IsPress(line));
        (void)answer.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    // Queries change nothing.
    if (pressed || world.FrameCount() != firstFrame) Restore(driver, baseline, pressed);
    return 0;
}
