// A window with the drag demo scene: drag the orange box onto the goal with the mouse (or fingers); the goal
// lights up while they touch.
//
//   physics_drag_demo [--seconds S] [--shots DIR]
//
// --shots writes a screenshot each time the goal lights up or goes dark. drag_under_xvfb.py runs it under
// Xvfb and drags with the X server's own pointer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/demo/DragDemoScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

int main(int argc, char** argv) {
    double seconds = 0;  // 0: until the window is closed
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else {
            std::fprintf(stderr, "usage: physics_drag_demo [--seconds S] [--shots DIR]\n");
            return 2;
        }
    }

    Engine::AssetPaths::SetAssetsDir(Engine::DragDemoAssetsDir());
    std::string error;
    auto window = Engine::Window::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "physics_drag_demo: no window (%s); try xvfb-run\n", error.c_str());
        return 1;
    }
    Engine::World world;
    auto& render = world.AddSystem(std::make_unique<Engine::RenderSystem>(window->Device()));
    world.AddSystem(std::make_unique<Engine::PhysicsSystem>(world));
    auto& input = world.AddSystem(std::make_unique<Engine::InputSystem>(world));
    input.SetScreenSize(window->Width(), window->Height());
    world.AddSystem(std::make_unique<Engine::SdlInputBackend>(input));
    Engine::BuildDragDemo(world);
    const Engine::GoalLamp* lamp = world.FindObjectOfType<Engine::GoalLamp>();
    if (!shots.empty()) std::filesystem::create_directories(shots);

    const auto frame = std::chrono::duration<double>(Engine::World::kFrameDuration);
    auto next = std::chrono::steady_clock::now();
    int changes = 0;
    while (window->PumpEvents()) {
        world.Tick();
        if (lamp && lamp->Changes() != changes && !shots.empty()) {
            changes = lamp->Changes();
            const std::string path =
                shots + "/" + std::to_string(changes) + (lamp->IsLit() ? "-lit" : "-dark") + ".png";
            render.SaveScreenshot(path);
        }
        if (seconds > 0 && world.GameTime() >= seconds) break;
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
        std::this_thread::sleep_until(next);
    }
    const auto* box = world.Find("box");
    if (box) {
        const Engine::Vec3 p = box->GetTransform().Position();
        std::printf("box at (%.2f, %.2f); goal %s\n", p.x, p.y, lamp && lamp->IsLit() ? "lit" : "dark");
    }
    render.ReleaseDevice();
    return 0;
}
