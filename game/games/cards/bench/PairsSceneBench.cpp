// Frame times of the busiest of the couples scenes, "FindCouples12", as the game runs it at 1280x800
// headless: twelve cards dealt one by one, then the couples found two by two, each pair turning in its
// sparkles. Prints the median and 99th percentile of a whole frame over a won game. `--software` draws on
// SDL's software renderer (with LP_NUM_THREADS=2, the budget machine).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "game/games/cards/FindCouplesController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
namespace Cards = Quillfin::Games::TheRightPicture::Cards;

double Percentile(std::vector<double> ms, double q) {
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    bool software = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--software") == 0) software = true;
    GameTest::TestProfile profile("mossaria-pairs-bench");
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
    Quillfin::UI::UIController::Instance()->LoadScene("FindCouples12", false);
    if (!GameTest::RunUntilScene(world, "FindCouples12")) return 1;
    std::printf("backend: %s\n", render.Device().Describe().c_str());

    std::vector<double> ms;
    auto frame = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        world.Tick();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    };
    auto tap = [&](const Cards::Card& card) {
        Engine::PointerEventData e;
        e.screen = Engine::Camera::Main()->WorldToScreen(card.GetTransform().Position());
        for (Engine::PointerPhase phase : {Engine::PointerPhase::Began, Engine::PointerPhase::Ended}) {
            e.phase = phase;
            input.Inject(e);
            frame();
        }
    };
    // The deal, measured too: twelve entrances and the faces shown.
    int couples = 0;
    for (int guard = 0; guard < 60 * Engine::World::kFrameRate; ++guard) {
        auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Cards::FindCouplesController>();
        if (game && game->IsInitialized() && !game->CardsLeft().empty()) {
            Cards::Card* a = game->CardsLeft().front().Get();
            Cards::Card* b = nullptr;
            for (const auto& c : game->CardsLeft())
                if (c.Get() != a && c->GetGameObject().Tag() == a->GetGameObject().Tag()) b = c.Get();
            if (a && b) {
                tap(*a);
                tap(*b);
                ++couples;
                // A moment between couples, as a child takes: the pair's sparkles run meanwhile.
                for (int i = 0; i < 15; ++i)
                    frame();
            }
        }
        if (couples == 6) break;
        frame();
    }
    for (int i = 0; i < 3 * Engine::World::kFrameRate; ++i)
        frame();
    if (std::getenv("BENCH_SPLIT") && ms.size() > 160) {
        std::vector<double> deal(ms.begin(), ms.begin() + 160), play(ms.begin() + 160, ms.end());
        std::printf("deal: median %.2f p99 %.2f; play: median %.2f p99 %.2f\n", Percentile(deal, 0.5),
                    Percentile(deal, 0.99), Percentile(play, 0.5), Percentile(play, 0.99));
    }
    std::printf("FindCouples12 %dx%d, %d couples, %zu frames: median %.2f ms, p99 %.2f ms\n", kWidth, kHeight,
                couples, ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99));
    return couples == 6 ? 0 : 1;
}
