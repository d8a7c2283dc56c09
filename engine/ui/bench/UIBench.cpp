// The UI's per-frame costs on a busy screen: drawing every canvas and routing a press and its release.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

using namespace Engine;

namespace {

// Two canvases; 20 rows laid out horizontally, each of 12 buttons with an icon and a label: 480 widgets.
struct BusyScreen {
    World world;
    // Declared after world because its initialiser uses it: members are built in the order they
    // are declared.
    UISystem& ui = world.AddSystem(std::make_unique<UISystem>(world));

    BusyScreen() {
        world.MakeCurrent();
        ui.SetScreenSize({1280, 800});
        for (int c = 0; c < 2; ++c) {
            auto& canvas = world.CreateObject("canvas");
            canvas.AddComponent<Canvas>().SetSortingOrder(c);
            canvas.AddComponent<RectTransform>();
            for (int r = 0; r < 10; ++r) {
                auto& row = world.CreateObject("row", &canvas);
                auto& rt = row.AddComponent<RectTransform>();
                rt.SetAnchors({0, 0});
                rt.SetPivot({0, 0});
                rt.SetSizeDelta({1920, 100});
                // Rows are 100 high and 105 apart, which leaves gaps of 5; the tenth runs from 945
                // to 1045.
                rt.SetAnchoredPosition({0, r * 105.0f});
                // Twelve buttons of 150 and eleven gaps of 10 take 1910 of the row's 1920 units.
                row.AddComponent<HorizontalLayout>().SetSpacing(10);
                for (int i = 0; i < 12; ++i) {
                    auto& b = world.CreateObject("button", &row);
                    b.AddComponent<RectTransform>().SetSizeDelta({150, 100});
                    b.AddComponent<UIImage>().SetSprite({"buttons/play"});
                    b.AddComponent<Button>();
                    auto& label = world.CreateObject("label", &b);
                    label.AddComponent<RectTransform>().SetSizeDelta({150, 40});
                    label.AddComponent<UIText>().SetText("Play");
                }
            }
        }
    }
};

void BM_DrawBusyScreen(benchmark::State& state) {
    // Built before the timed loop, so creating the widgets is not measured.
    BusyScreen screen;
    for (auto _ : state) {
        // A new list each round keeps commands from piling up; growing it from empty is therefore
        // part of the measured time.
        DrawList list;
        screen.ui.Draw(list);
        // Marks the result as used, so the compiler cannot drop the drawing work.
        benchmark::DoNotOptimize(list.Commands().data());
    }
}
BENCHMARK(BM_DrawBusyScreen);

void BM_PressAndReleaseOnBusyScreen(benchmark::State& state) {
    BusyScreen screen;
    PointerEventData e;
    // In pixels of the 1280 by 800 screen, not in canvas units.
    e.screen = {400, 300};
    for (auto _ : state) {
        // One event object serves both phases. Each round ends with the release, so the next press
        // does not follow one that is still held.
        e.phase = PointerPhase::Began;
        benchmark::DoNotOptimize(screen.ui.HandlePointer(e));
        e.phase = PointerPhase::Ended;
        benchmark::DoNotOptimize(screen.ui.HandlePointer(e));
    }
}
BENCHMARK(BM_PressAndReleaseOnBusyScreen);

}  // namespace

BENCHMARK_MAIN();
