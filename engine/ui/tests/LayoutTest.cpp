// Rectangle maths: anchors, pivot, size and position against the parent; widening at run time; canvas
// scaling to the screen; transform scales; the horizontal layout.
#include <gtest/gtest.h>

#include <cmath>

#include "UITestFixture.h"
#include "engine/ui/HorizontalLayout.h"

using namespace Engine;

namespace {

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

class LayoutTest : public UITest::Fixture {};

TEST_F(LayoutTest, RectangleResolvesAgainstItsParent) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, size, position;
        Rect want;  // in the 1920x1080 canvas
    };
    const Case cases[] = {
        {"centred fixed size", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"top left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {"bottom right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {1810, 970, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -20}, {0, 0}, {20, 10, 1880, 1060}},
        {"top bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 150}, {0, 0}, {0, 0, 1920, 150}},
        {"pivot off centre", {.5f, .5f}, {.5f, .5f}, {1, 0}, {100, 100}, {0, 0}, {860, 540, 100, 100}},
    };
    auto& canvas = MakeCanvas();
    for (const Case& c : cases) {
        auto& rt = world.CreateObject(c.what, &canvas).AddComponent<RectTransform>();
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        rt.SetAnchoredPosition(c.position);
        ExpectRect(rt.ScreenRect(), c.want, c.what);
    }

    // A child is placed in its parent's rectangle, not the canvas's.
    auto& parent = MakeRect(canvas, {100, 100, 400, 200}, "parent");
    auto& child = world.CreateObject("child", &parent).AddComponent<RectTransform>();
    child.SetAnchors({1, .5f});
    child.SetPivot({0, .5f});
    child.SetSizeDelta({50, 40});
    child.SetAnchoredPosition({10, 0});
    ExpectRect(child.ScreenRect(), {510, 180, 50, 40}, "child of a rectangle");
}

TEST_F(LayoutTest, WideningKeepsAnchorsAndPivotPlace) {
    auto& canvas = MakeCanvas();
    // A palette anchored at the left middle grows rightwards by 150 units per colour.
    auto& palette = world.CreateObject("palette", &canvas).AddComponent<RectTransform>();
    palette.SetAnchors({0, .5f});
    palette.SetPivot({0, .5f});
    palette.SetSizeDelta({300, 120});
    palette.SetAnchoredPosition({40, 0});
    for (int colours = 1; colours <= 3; ++colours)
        palette.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, palette.LayoutRect().w + 150);
    ExpectRect(palette.ScreenRect(), {40, 480, 750, 120}, "left-anchored palette");
    EXPECT_EQ(palette.AnchorMin(), Vec2(0, .5f));
    EXPECT_EQ(palette.AnchorMax(), Vec2(0, .5f));

    // Stretched anchors stay stretched: the extra size goes to the size delta, about a centred pivot.
    auto& bar = world.CreateObject("bar", &canvas).AddComponent<RectTransform>();
    bar.SetAnchorMin({.25f, 0});
    bar.SetAnchorMax({.75f, 0});
    bar.SetPivot({.5f, 0});
    bar.SetSizeDelta({0, 100});
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1110);
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
    EXPECT_EQ(bar.AnchorMin(), Vec2(.25f, 0));
    EXPECT_EQ(bar.SizeDelta(), Vec2(150, 60));
    ExpectRect(bar.ScreenRect(), {405, 0, 1110, 60}, "stretched bar");
}

TEST_F(LayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        const char* what;
        Vec2 screen;
        float match;
        float scale;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {"same as reference", {1920, 1080}, 1, 1, {1920, 1080}},
        {"smaller, height match", {1280, 720}, 1, 2.0f / 3, {1920, 1080}},
        {"ultra wide, height match", {2560, 1080}, 1, 1, {2560, 1080}},
        {"ultra wide, width match", {2560, 1080}, 0, 4.0f / 3, {1920, 810}},
        {"twice as wide, halfway match",
         {3840, 1080},
         .5f,
         std::sqrt(2.0f),
         {3840 / std::sqrt(2.0f), 1080 / std::sqrt(2.0f)}},
        {"tablet 4:3, height match", {1024, 768}, 1, 768.0f / 1080, {1440, 1080}},
    };
    auto& o = MakeCanvas();
    auto* canvas = o.GetComponent<Canvas>();
    auto& corner = MakeRect(o, {0, 0, 0, 0}, "corner").AddComponent<UIImage>();
    auto* rt = corner.GetComponent<RectTransform>();
    // Pinned to the bottom right, 100 units in from both edges.
    rt->SetAnchors({1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({-100, -100});
    for (const Case& c : cases) {
        ui.SetScreenSize(c.screen);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(canvas->CanvasSize().x, c.canvasSize.x, 0.05f) << c.what;
        EXPECT_NEAR(canvas->CanvasSize().y, c.canvasSize.y, 0.05f) << c.what;
        const float k = c.scale;
        ExpectRect(rt->ScreenRect(), {c.screen.x - 200 * k, c.screen.y - 200 * k, 100 * k, 100 * k}, c.what);
    }
    // A zero screen (a minimised window) must not divide by zero.
    ui.SetScreenSize({0, 0});
    EXPECT_TRUE(std::isfinite(canvas->ScaleFactor()));
}

TEST_F(LayoutTest, TransformScaleShrinksARectangleAndItsChildrenAboutThePivot) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeRect(canvas, {0, 0, 400, 200}, "panel");
    auto* panelRect = panel.GetComponent<RectTransform>();
    panelRect->SetPivot({.5f, .5f});
    panelRect->SetAnchoredPosition({200, 100});  // same place, centred pivot
    auto& child = MakeRect(panel, {0, 0, 100, 100}, "child");
    panel.GetTransform().SetLocalScale({.5f, .5f, 1});
    ExpectRect(panelRect->CanvasRect(), {100, 50, 200, 100}, "scaled panel");
    ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), {100, 50, 50, 50},
               "child of a scaled panel");
    // Layout ignores the scale: a pop-up animating in does not move its neighbours.
    ExpectRect(panelRect->LayoutRect(), {0, 0, 400, 200}, "layout rectangle");
}

TEST_F(LayoutTest, HorizontalLayoutPlacesActiveChildrenLeftToRight) {
    auto& canvas = MakeCanvas();
    auto& row = MakeRect(canvas, {0, 0, 800, 100}, "row");
    auto& layout = row.AddComponent<HorizontalLayout>();
    layout.SetSpacing(10);
    layout.SetPadding(20, 0, 0, 0);
    const float widths[] = {100, 200, 150};
    std::vector<RectTransform*> items;
    for (float w : widths) {
        // Starting anchors do not matter: the layout takes over.
        auto& item = world.CreateObject("item", &row).AddComponent<RectTransform>();
        item.SetSizeDelta({w, 60});
        items.push_back(&item);
    }
    auto& hidden = MakeRect(row, {0, 0, 500, 60}, "hidden");
    hidden.SetActive(false);

    layout.SetChildAlignment(ChildAlignment::MiddleLeft);
    layout.Apply();
    const float lefts[] = {20, 130, 340};
    for (size_t i = 0; i < items.size(); ++i)
        ExpectRect(items[i]->LayoutRect(), {lefts[i], 20, widths[i], 60}, "middle left");

    layout.SetChildAlignment(ChildAlignment::MiddleCenter);
    layout.SetControlChildHeight(true);
    layout.Apply();
    // Row of 470 centred in the 780 after the padding.
    ExpectRect(items[0]->LayoutRect(), {175, 0, 100, 100}, "centred, full height");
    EXPECT_NEAR(layout.PreferredWidth(), 490, 0.01f);

    // Moving a child to the end (taken out and put back) reorders the row on the next layout pass.
    items[0]->GetTransform().SetParent(nullptr, false);
    items[0]->GetTransform().SetParent(&row.GetTransform(), false);
    ui.Refresh();
    EXPECT_LT(items[1]->LayoutRect().x, items[0]->LayoutRect().x);
}

}  // namespace
