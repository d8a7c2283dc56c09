// Frame times of the busiest counting scene, "CountWithCards", as the game runs it at 1280x800 headless: nine
// cards, the mermaid and her bubble, a card turning in its sparkles at every step. Prints the median and 99th
// percentile of a whole frame over a won game. `--software` draws on SDL's software renderer (with
// LP_NUM_THREADS=2, the budget machine); `--quick` finds three cards.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/games/numbers/CountWithCardsController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
namespace Numbers = Quillfin::Games::Numbers;

double Percentile(std::vector<double> ms, double q) {
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    bool software = false;
    int answers = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0) software = true;
        if (std::strcmp(argv[i], "--quick") == 0) answers = 3;
    }
    GameTest::TestProfile profile("mossaria-numbers-bench");
    profile.Open();
    Engine::World world;
    world.MakeCurrent();
    GameTest::InstallSceneData(world, true);
    world.AddSystem(std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
    Engine::InputSystem& input = GameTest::AddPlaySystems(world, kWidth, kHeight);
    auto& render = world.AddSystem(std::make_unique<Engine::RenderSystem>(
        Engine::RenderDevice::CreateHeadless(kWidth, kHeight, software)));
    render.SetSkipUnchangedFrames(false);
    render.Device().SetDrawOnlyWhenRead(false);  // every frame drawn, as on a screen
    world.GetSystem<Engine::UISystem>()->SetScreenSize({kWidth, kHeight});
    Quillfin::RegisterGame(world);
    if (!world.LoadSceneNow(Quillfin::FirstScene()) || !GameTest::RunUntilScene(world, "MainMenu", 30))
        return 1;
    Quillfin::UI::UIController::Instance()->LoadScene("CountWithCards", false);
    if (!GameTest::RunUntilScene(world, "CountWithCards")) return 1;
    std::printf("backend: %s\n", render.Device().Describe().c_str());

    std::vector<double> ms;
    auto frame = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        world.Tick();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    };
    // Warm up: the sprites are rasterised at the sizes they are drawn.
    for (int i = 0; i < 60; ++i)
        world.Tick();
    int answered = 0;
    for (int guard = 0; answered < answers && guard < 90 * Engine::World::kFrameRate; ++guard) {
        auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Numbers::CountWithCardsController>();
        Numbers::Cards::Card* wanted = game ? game->CurrentCard() : nullptr;
        if (game && game->IsInitialized() && wanted && !wanted->IsTurned()) {
            Engine::PointerEventData e;
            e.screen = Engine::Camera::Main()->WorldToScreen(wanted->GetTransform().Position());
            for (Engine::PointerPhase phase : {Engine::PointerPhase::Began, Engine::PointerPhase::Ended}) {
                e.phase = phase;
                input.Inject(e);
                frame();
            }
            ++answered;
        }
        frame();
    }
    for (int i = 0; i < 3 * Engine::World::kFrameRate; ++i)
        frame();
    std::printf("CountWithCards %dx%d, %d cards found, %zu frames: median %.2f ms, p99 %.2f ms\n", kWidth,
                kHeight, answered, ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99));
    return answered == answers ? 0 : 1;
}
