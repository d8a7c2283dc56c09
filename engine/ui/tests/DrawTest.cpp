// Canvases draw over the world through the render system's overlay: lowest sorting order first, each in
// hierarchy order, at the screen's scale, with the widgets' state colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

using namespace Engine;

namespace {

class DrawTest : public ::testing::Test {
protected:
    DrawTest() { world.MakeCurrent(); }

    GameObject& Canvas(int order) {
        auto& o = world.CreateObject("canvas");
        o.AddComponent<Engine::Canvas>().SetSortingOrder(order);
        return o;
    }
    template <class G>
    G& Graphic(GameObject& parent, const char* name, Rect r) {
        auto& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.w, r.h});
        rt.SetAnchoredPosition({r.x, r.y});
        return o.AddComponent<G>();
    }
    // The overlay's commands of one frame: everything after the world's.
    std::vector<const DrawCommand*> UICommands() {
        frame = render.BuildFrame(world);
        std::vector<const DrawCommand*> out;
        for (const DrawCommand& c : frame)
            if (c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::Text) out.push_back(&c);
        return out;
    }

    World world;
    InputSystem& input = world.AddSystem(std::make_unique<InputSystem>(world));
    // Half the reference resolution: every canvas unit is half a pixel.
    RenderSystem& render =
        world.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(960, 540)));
    UISystem& ui = world.AddSystem(std::make_unique<UISystem>(world));
    std::vector<DrawCommand> frame;
};

TEST_F(DrawTest, CanvasesDrawInOrderAtTheScreensScale) {
    auto& top = Canvas(5);
    auto& bottom = Canvas(1);
    Graphic<UIImage>(top, "popup", {100, 100, 400, 200}).SetSprite({"buttons/play"});
    auto& panel = Graphic<UIImage>(bottom, "panel", {0, 0, 1920, 1080});
    panel.SetSprite({"backgrounds/undersea"});
    auto& label = Graphic<UIText>(panel.GetGameObject(), "label", {200, 40, 600, 100});
    label.SetText("Hello");
    label.SetFontSize(60);
    Graphic<UIImage>(bottom, "hidden", {0, 0, 10, 10}).GetGameObject().SetActive(false);

    EXPECT_EQ(ui.ScreenSize(), Vec2(960, 540));
    const auto cmds = UICommands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0]->name, "backgrounds/undersea");
    EXPECT_EQ(cmds[1]->name, "Hello");
    EXPECT_EQ(cmds[1]->rect, Rect(100, 20, 300, 50));
    EXPECT_FLOAT_EQ(cmds[1]->style.size, 30);
    EXPECT_EQ(cmds[2]->name, "buttons/play");
    EXPECT_EQ(cmds[2]->rect, Rect(50, 50, 200, 100));
}

TEST_F(DrawTest, PressedButtonDrawsDarker) {
    auto& canvas = Canvas(0);
    auto& image = Graphic<UIImage>(canvas, "button", {0, 0, 400, 400});
    image.SetSprite({"buttons/play"});
    image.GetGameObject().AddComponent<Button>();
    const Color normal = UICommands()[0]->color;

    PointerEventData press;
    press.screen = {100, 100};  // screen pixels: inside the 200x200 pixel button
    input.Inject(press);
    world.Tick();
    const Color pressed = UICommands()[0]->color;
    EXPECT_LT(pressed.r, normal.r);
    EXPECT_EQ(pressed.a, normal.a);
}

// A name set beside a number: too long for its box, it is drawn smaller until it fits, never past the box
// into the number; a short one keeps its size; a wrapped text shrinks until its lines fit the box's height.
TEST_F(DrawTest, ATextThatShrinksToFitStaysInsideItsBox) {
    auto& canvas = Canvas(0);
    const struct {
        const char* text;
        Rect box;  // canvas units; half as many pixels
        bool shrink, wrap;
        bool smaller;  // drawn below its 28-unit size
    } cases[] = {
        {"Remember the card", {0, 0, 200, 54}, true, false, true},
        {"Erinnere dich an die Karte", {0, 0, 200, 54}, true, false, true},
        {"Card", {0, 0, 200, 54}, true, false, false},
        {"Listen to the tune, then play it back on the shells!", {0, 0, 300, 70}, true, true, true},
        {"Remember the card", {0, 0, 200, 54}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto& text = Graphic<UIText>(canvas, "name", c.box);
        text.SetText(c.text);
        text.SetFontSize(28);
        text.SetShrinkToFit(c.shrink);
        text.SetWrap(c.wrap);
        const auto cmds = UICommands();
        ASSERT_EQ(cmds.size(), 1u);
        const DrawCommand& drawn = *cmds[0];
        EXPECT_EQ(drawn.style.size < 14, c.smaller) << drawn.style.size;
        if (c.shrink) {
            const Vec2 size = render.Device().MeasureText(c.text, drawn.style, c.wrap ? drawn.rect.w : 0);
            EXPECT_LE(size.x, drawn.rect.w);
            EXPECT_LE(size.y, drawn.rect.h);
        }
        world.Destroy(text.GetGameObject());
        world.Tick();
    }
}

}  // namespace
