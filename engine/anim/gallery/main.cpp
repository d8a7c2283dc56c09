// anim_gallery: every shared clip on a sprite, in a window or headless with captures at chosen frames.
//   anim_gallery                      watch it in a window (under Xvfb too)
//   anim_gallery --headless --capture 5,15,30 --out DIR   write DIR/gallery-5.png ... and stop
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/gallery/AnimationGallery.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

int Usage() {
    std::fputs("usage: anim_gallery [--headless] [--frames N] [--capture F1,F2,...] [--out DIR]\n", stderr);
    return 2;
}

// Splits the list at commas: "5,15,30" gives {5, 15, 30}. The set drops duplicates and keeps the
// frames sorted, so the caller can read the last capture from its end. An empty part, trailing
// text as in "5x", or a number below 1 fails the whole list, and frames read before the bad part
// stay in `out`.
bool ParseFrames(const std::string& list, std::set<long>& out) {
    std::stringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ',')) {
        char* end = nullptr;
        const long f = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || f < 1) return false;
        out.insert(f);
    }
    return !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    // -1 stands for no limit; the loop below tests for a negative count.
    long frames = -1;
    std::set<long> captures;
    std::filesystem::path out = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // message.
        const bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" && hasValue) {
            frames = std::strtol(argv[++i], nullptr, 10);
            // strtol gives 0 for text that is not a number, so this refuses that as well as zero
            // and negatives.
            if (frames < 1) return Usage();
        } else if (a == "--capture" && hasValue) {
            if (!ParseFrames(argv[++i], captures)) return Usage();
        } else if (a == "--out" && hasValue) {
            out = argv[++i];
        } else {
            return Usage();
        }
    }
    // Captures end the run after the last one unless a longer run was asked for.
    if (!captures.empty() && frames < *captures.rbegin()) frames = *captures.rbegin();

    Engine::World world;
    std::unique_ptr<Engine::Window> window;
    Engine::RenderSystem* render = nullptr;
    if (!headless) {
        std::string error;
        Engine::WindowOptions options;
        options.title = "Mossaria animations";
        window = Engine::Window::Open(options, error);
        if (!window) {
            std::fprintf(stderr, "anim_gallery: no window (%s); try --headless or xvfb-run\n", error.c_str());
            return 1;
        }
        render = &world.AddSystem(std::make_unique<Engine::RenderSystem>(window->Device()));
    } else {
        auto device = Engine::RenderDevice::CreateHeadless(1280, 800);
        if (!device) {
            std::fprintf(stderr, "anim_gallery: no headless renderer\n");
            return 1;
        }
        render = &world.AddSystem(std::make_unique<Engine::RenderSystem>(std::move(device)));
    }
    world.AddSystem(std::make_unique<Engine::AnimatorSystem>());
    const auto clips = Engine::BuildAnimationGallery(world);
    std::printf("anim_gallery: %zu clips\n", clips.size());

    std::error_code ec;
    if (!captures.empty()) std::filesystem::create_directories(out, ec);
    int failures = 0;
    auto next = std::chrono::steady_clock::now();
    // Frames count from 1, so capture 1 is the picture after the first tick, and a run of N frames
    // includes capture N.
    for (long frame = 1; frames < 0 || frame <= frames; ++frame) {
        if (window && !window->PumpEvents()) break;
        world.Tick();
        if (captures.count(frame)) {
            const auto file = out / ("gallery-" + std::to_string(frame) + ".png");
            // A failed save does not stop the run; the remaining captures are still tried, and the
            // exit code reports the failure.
            if (render->SaveScreenshot(file.string()))
                std::printf("anim_gallery: frame %ld written to %s\n", frame, file.string().c_str());
            else
                ++failures;
        }
        if (window) {
            // Paces the window at about 30 frames a second. The deadline advances by a fixed step
            // instead of being taken from the current time, so small oversleeps do not add up, and
            // after a slow frame the next waits shorten to catch up. Headless runs skip this and
            // go at full speed.
            next += std::chrono::microseconds(33333);
            std::this_thread::sleep_until(next);
        }
    }
    // Locals are destroyed in reverse order, so the window goes before the world that owns the
    // render system. The device is released here, while the window still exists.
    render->ReleaseDevice();
    return failures == 0 ? 0 : 1;
}
