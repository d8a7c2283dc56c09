// end_game_demo: the framework's sample game played and won by injected taps, in a window (also under
// Xvfb) or headless, with screenshots of the congratulations, the end-of-game panel and the blinking
// settings button at fixed frames:
//
//   end_game_demo [--headless] [--profile DIR] --out DIR
//
// Writes DIR/congrats.png, DIR/settings-panel-{a,b}.png (retry pulsing), DIR/settings-button-{a,b}.png.
#include <cstdio>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameRegistration.h"
#include "game/shell/UIController.h"

namespace {

Engine::World* g_world = nullptr;

bool Tap(const std::string& name) {
    Engine::GameObject* o = g_world->Find(name);
    auto* rt = o ? o->GetComponent<Engine::RectTransform>() : nullptr;
    auto* input = g_world->GetSystem<Engine::InputSystem>();
    if (!rt || !input) {
        std::fprintf(stderr, "end_game_demo: no %s to tap\n", name.c_str());
        return false;
    }
    const Engine::Rect r = rt->ScreenRect();
    Engine::PointerEventData e;
    e.screen = {r.x + r.w / 2, r.y + r.h / 2};
    e.phase = Engine::PointerPhase::Began;
    input->Inject(e);
    g_world->Tick();
    e.phase = Engine::PointerPhase::Ended;
    input->Inject(e);
    g_world->Tick();
    return true;
}

void Shot(const std::string& dir, const char* name) {
    const std::string path = dir + "/" + name + ".png";
    auto* render = g_world->GetSystem<Engine::RenderSystem>();
    if (!render || !render->SaveScreenshot(path))
        std::fprintf(stderr, "end_game_demo: no %s\n", path.c_str());
    else
        std::printf("%s at frame %lld\n", path.c_str(), static_cast<long long>(g_world->FrameCount()));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            args.emplace_back(argv[i]);
    }
    const Mossaria::ParseResult parsed = Mossaria::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "end_game_demo: %s\n", parsed.error.c_str());
        return 2;
    }
    Engine::World world;
    g_world = &world;
    Mossaria::EngineContext context;
    context.world = &world;
    if (!Mossaria::InstallEngine(context, parsed.options)) return 1;
    Quillfin::RegisterGame(world);
    if (!world.LoadSceneNow(Quillfin::FirstScene())) return 1;
    for (int i = 0; i < 30 * 30 && world.ActiveSceneName() != "MainMenu"; ++i)
        world.Tick();
    auto* ui = Quillfin::UI::UIController::Instance();
    if (!ui) return 1;
    ui->LoadScene("FrameworkSample", true);
    world.RunFrames(40);  // the scene's own appear animations

    for (const char* bubble : {"Bubble1", "Bubble2", "Bubble3"})
        if (!Tap(bubble)) return 1;
    world.RunFrames(75 + 15);  // the end sequence, then half of the congratulations' first second
    Shot(out, "congrats");
    world.RunFrames(20);
    // Each pair: the pulse at rest, then at its widest (0.4 s of its 0.8 s later).
    if (!Tap("CongratsPanel")) return 1;
    Shot(out, "settings-panel-a");
    world.RunFrames(12);
    Shot(out, "settings-panel-b");
    if (!Tap("SettingsCloseButton")) return 1;
    Shot(out, "settings-button-a");
    world.RunFrames(12);
    Shot(out, "settings-button-b");
    Mossaria::ShutdownEngine(context, parsed.options);
    return 0;
}
