// A screen with each widget, to try with the mouse in a window (or under Xvfb) and to capture headless.
//
//   ui_demo [--headless] [--seconds S] [--screenshot PATH]
//
// Every widget event is printed on standard output. Headless, a scripted mouse plays the screen through
// the input system (as a device would) before the screenshot is taken.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

using namespace Engine;

namespace {

const Color kPanel{0.05f, 0.28f, 0.45f, 0.92f};
const Color kLight{0.95f, 0.97f, 1.0f, 1};
const Color kCoral{1.0f, 0.5f, 0.45f, 1};
const Color kDark{0.08f, 0.12f, 0.2f, 1};

// A rectangle at (x, y, w, h) in the parent, anchored at its top left.
GameObject& Box(World& w, GameObject& parent, const char* name, Rect r) {
    auto& o = w.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the size itself, and with the pivot at 0
    // the position is the offset of the box's own top left corner.
    rt.SetAnchors({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.w, r.h});
    rt.SetAnchoredPosition({r.x, r.y});
    return o;
}

UIImage& Fill(GameObject& o, Color c, float radius) {
    auto& img = o.AddComponent<UIImage>();
    img.SetColor(c);
    img.SetCornerRadius(radius);
    return img;
}

UIText& Label(World& w, GameObject& parent, const char* name, Rect r, std::string text, float size,
              Color c = kLight) {
    auto& t = Box(w, parent, name, r).AddComponent<UIText>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(c);
    return t;
}

// Siblings draw in the order they are created here, so the background comes first and each overlay
// after what it covers. The callbacks hold references to labels, which must live as long as the
// widgets that call them.
void BuildScene(World& w) {
    auto& root = w.CreateObject("Canvas");
    root.AddComponent<Canvas>().SetSortingOrder(1);
    root.AddComponent<RectTransform>();
    auto& background = Box(w, root, "Background", {0, 0, 0, 0});
    auto* bg = background.GetComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta make the background fill the canvas,
    // whatever the screen's shape; the empty rectangle given to Box is just a start.
    bg->SetAnchorMin({0, 0});
    bg->SetAnchorMax({1, 1});
    bg->SetSizeDelta({0, 0});
    background.AddComponent<UIImage>().SetSprite({"backgrounds/undersea"});

    // Leaves 120 units at the sides and 80 above and below on a 1920 by 1080 canvas. The positions
    // in ScriptedMouse include this offset, so moving the panel or its widgets means changing them
    // too.
    auto& panel = Box(w, root, "Panel", {120, 80, 1680, 920});
    Fill(panel, kPanel, 40);
    Label(w, panel, "Title", {0, 10, 1680, 110}, "Widgets", 72).SetBold(true);

    // Button with a click counter.
    auto& play = Box(w, panel, "PlayButton", {80, 150, 240, 240});
    play.AddComponent<UIImage>().SetSprite({"buttons/play"});
    auto& button = play.AddComponent<Button>();
    auto& clicks = Label(w, panel, "Clicks", {40, 400, 320, 70}, "Clicks: 0", 44);
    // The count lives in the callback itself, hence mutable: n goes up before it is shown, so the
    // first click reads 1.
    button.onClick.push_back([&clicks, n = 0]() mutable {
        clicks.SetText("Clicks: " + std::to_string(++n));
        std::printf("click %d\n", n);
    });

    // Three radio toggles laid out by a horizontal layout.
    auto& row = Box(w, panel, "Languages", {440, 170, 1160, 200});
    auto& layout = row.AddComponent<HorizontalLayout>();
    layout.SetSpacing(40);
    layout.SetChildAlignment(ChildAlignment::MiddleCenter);
    auto& group = row.AddComponent<ToggleGroup>();
    const char* names[] = {"English", "Français", "Español"};
    for (const char* name : names) {
        // The position is left at zero because the row's layout sets it. Three items of 340 and
        // two gaps of 40 take 1100 of the row's 1160 units, so 30 remain on each side when
        // centred.
        auto& item = Box(w, row, name, {0, 0, 340, 160});
        Fill(item, kLight, 30);
        auto& toggle = item.AddComponent<Toggle>();
        auto& check = Box(w, item, "Check", {20, 40, 80, 80});
        Fill(check, kCoral, 40);
        // Lies on the same rectangle as the check, in black at 15 % opacity. The toggle is given
        // the check alone as its graphic, so the ring is not tied to its state.
        auto& ring = Box(w, item, "Ring", {20, 40, 80, 80});
        Fill(ring, {0, 0, 0, 0.15f}, 40).SetRaycastTarget(false);
        Label(w, item, "Name", {110, 0, 230, 160}, name, 44, kDark);
        toggle.SetGraphic(&check);
        toggle.SetGroup(&group);
        // Capturing the bare pointer is enough: it points to a string literal, which outlives the
        // names array.
        toggle.onValueChanged.push_back(
            [name](bool on) { std::printf("toggle %s %s\n", name, on ? "on" : "off"); });
        // Compares pointers, not letters; name was copied from the same array, so this picks the
        // first entry.
        if (name == names[0]) toggle.SetIsOnWithoutNotify(true);
    }

    // A volume slider: track, fill and handle.
    auto& sliderObj = Box(w, panel, "Volume", {440, 470, 900, 40});
    Fill(sliderObj, {1, 1, 1, 0.35f}, 20);
    auto& slider = sliderObj.AddComponent<Slider>();
    auto& fill = Box(w, sliderObj, "Fill", {0, 0, 0, 0});
    Fill(fill, kCoral, 20).SetRaycastTarget(false);
    auto* fillRect = fill.GetComponent<RectTransform>();
    // Anchored to the track's left edge over its full height, with no width until the slider
    // drives it.
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({0, 1});
    fillRect->SetSizeDelta({0, 0});
    auto& handle = Box(w, sliderObj, "Handle", {0, 0, 0, 0});
    Fill(handle, kLight, 50);
    auto* handleRect = handle.GetComponent<RectTransform>();
    // The centred pivot puts the handle's middle on the track's middle line; at 100 high on a
    // track of 40 it stands out by 30 above and below.
    handleRect->SetPivot({.5f, .5f});
    handleRect->SetAnchorMin({0, .5f});
    handleRect->SetAnchorMax({0, .5f});
    handleRect->SetSizeDelta({100, 100});
    slider.SetFillRect(fillRect);
    slider.SetHandleRect(handleRect);
    // The label below starts with "30 %" written by hand to match this value; change the two
    // together.
    slider.SetValueWithoutNotify(0.3f);
    auto& volume = Label(w, panel, "VolumeValue", {1380, 450, 260, 80}, "30 %", 48);
    slider.onValueChanged.push_back([&volume](float v) {
        // Adding 0.5 before the cast rounds to the nearest whole: 0.878 shows 88, where the cast
        // alone would give 87.
        volume.SetText(std::to_string(static_cast<int>(v * 100 + 0.5f)) + " %");
        std::printf("slider %.2f\n", v);
    });

    // A name field with a placeholder and a greeting that follows the end of editing.
    auto& fieldObj = Box(w, panel, "Name", {440, 600, 900, 130});
    Fill(fieldObj, kLight, 30);
    auto& field = fieldObj.AddComponent<InputField>();
    field.SetCharacterLimit(20);
    // Shares its rectangle, size and alignment with the placeholder, so typed text appears exactly
    // where the hint stood.
    auto& shown = Label(w, fieldObj, "Text", {30, 0, 840, 130}, "", 52, kDark);
    shown.SetAlignment(HAlign::Left, VAlign::Middle);
    auto& placeholder = Label(w, fieldObj, "Placeholder", {30, 0, 840, 130}, "Tap to type a name", 52,
                              {0.4f, 0.45f, 0.55f, 1});
    placeholder.SetAlignment(HAlign::Left, VAlign::Middle);
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder.GetGameObject());
    auto& greeting = Label(w, panel, "Greeting", {440, 760, 900, 100}, "Hello!", 56);
    field.onSelect.push_back([] { std::printf("field focused\n"); });
    field.onEndEdit.push_back([&greeting](const std::string& name) {
        // An empty name brings back the plain greeting instead of "Hello, !".
        greeting.SetText(name.empty() ? "Hello!" : "Hello, " + name + "!");
        std::printf("name \"%s\"\n", name.c_str());
    });
}

// The scripted mouse of a headless run: one event per frame from frame 10 on.
void ScriptedMouse(World& world, InputSystem& input, int frame) {
    // Screen pixels for a 1280x720 screen: two thirds of the canvas units.
    struct Step {
        int frame;
        PointerPhase phase;
        Vec2 canvas;
    };
    // Positions are canvas units, the panel's offset included. The play button covers 200 to 440
    // across and 230 to 470 down, so (320, 350) is its centre. The slider's track runs from 560 to
    // 1460, so the drag to 1350 ends at 790 / 900, about 0.88.
    static const Step steps[] = {
        {10, PointerPhase::Began, {320, 350}},  {11, PointerPhase::Ended, {320, 350}},   // click
        {14, PointerPhase::Began, {320, 350}},  {15, PointerPhase::Ended, {320, 350}},   // click
        {18, PointerPhase::Began, {1500, 330}}, {19, PointerPhase::Ended, {1500, 330}},  // "Español"
        {22, PointerPhase::Began, {1000, 570}}, {24, PointerPhase::Moved, {1200, 570}},  // drag the slider
        {26, PointerPhase::Moved, {1350, 575}}, {28, PointerPhase::Ended, {1350, 575}},
        {30, PointerPhase::Began, {1000, 745}}, {31, PointerPhase::Ended, {1000, 745}},  // focus the field
    };
    for (const Step& s : steps)
        if (s.frame == frame) {
            PointerEventData e;
            e.phase = s.phase;
            // The event carries pixels: (320, 350) becomes about (213, 233).
            e.screen = s.canvas * (2.0f / 3.0f);
            e.fromMouse = true;
            input.Inject(e);
        }
    // Typed after the press and release on the field at frames 30 and 31, so that it has the focus
    // by then; Enter follows two frames later.
    if (frame == 33) input.InjectText("Léa");
    if (frame == 35) input.InjectKey(Key::Enter);
    (void)world;
}

}  // namespace

// Returns 2 for bad arguments, 1 when the window cannot open or the screenshot cannot be saved,
// and 0 otherwise.
int main(int argc, char** argv) {
    bool headless = false;
    double seconds = 0;
    std::string screenshot;
    // An option that needs a value but comes last matches no branch and ends in the usage message.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else {
            std::fprintf(stderr, "usage: ui_demo [--headless] [--seconds S] [--screenshot PATH]\n");
            return 2;
        }
    }
    // Without a window nothing else ends the loop, so a headless run must have a positive limit.
    if (headless && seconds <= 0) seconds = 2;

    World world;
    world.MakeCurrent();
    std::unique_ptr<Window> window;
    RenderSystem* render = nullptr;
    if (headless) {
        render = &world.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(1280, 720)));
    } else {
        std::string error;
        WindowOptions options;
        options.title = "Mossaria widgets";
        options.width = 1280;
        options.height = 720;
        window = Window::Open(options, error);
        if (!window) {
            std::fprintf(stderr, "ui_demo: no window (%s); try --headless or xvfb-run\n", error.c_str());
            return 1;
        }
        render = &world.AddSystem(std::make_unique<RenderSystem>(window->Device()));
    }
    auto& input = world.AddSystem(std::make_unique<InputSystem>(world));
    if (window) world.AddSystem(std::make_unique<SdlInputBackend>(input));
    world.AddSystem(std::make_unique<UISystem>(world));
    BuildScene(world);
    // Output to a pipe or file is buffered in blocks; flushing here and after each tick lets a
    // reader follow the events as they happen.
    std::fflush(stdout);

    const auto frameTime = std::chrono::duration<double>(World::kFrameDuration);
    auto next = std::chrono::steady_clock::now();
    // The limit counts game time, not wall time. Without one, the loop runs until the window's
    // events end it.
    while (seconds <= 0 || world.GameTime() < seconds) {
        if (window && !window->PumpEvents()) break;
        // Input goes in before the tick that handles it, so the script is given the number of the
        // coming frame.
        if (headless) ScriptedMouse(world, input, static_cast<int>(world.FrameCount()) + 1);
        world.Tick();
        std::fflush(stdout);
        if (window) {
            // The deadline moves on from the previous one, not from now, so small delays do not
            // add up. After a slow frame it may already be past, and the sleep returns at once
            // until the loop has caught up.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(next);
        }
    }
    int rc = 0;
    if (!screenshot.empty()) {
        if (render->SaveScreenshot(screenshot))
            std::printf("screenshot %s\n", screenshot.c_str());
        else
            rc = 1;
    }
    return rc;
}
