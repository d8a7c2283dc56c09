// Paint layers over a disc sprite: strokes per finger inside the shape, input switch, finishing, erasing,
// opacity and the covered fraction.
#include <gtest/gtest.h>

#include "engine/render/PaintController.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/tests/RenderFixture.h"

namespace Engine::Testing {
namespace {

using Phase = PaintLayer::Phase;

class Paint : public ::testing::Test {
protected:
    Paint() {
        // A disc of radius 1 at (2, 0).
        GameObject& o = f.world->CreateObject("area");
        o.GetTransform().SetPosition({2, 0, 0});
        sprite = &o.AddComponent<SpriteRenderer>(SpriteAsset{"disc"}, Color{0.5f, 0.5f, 0.5f, 1});
        layer = &o.AddComponent<PaintLayer>();
        layer->SetBrushSize(0.4f);
        controller = &f.world->CreateObject("painter").AddComponent<PaintController>();
        controller->SetBrushColor({1, 0, 0, 1});
        EXPECT_FALSE(layer->IsInitialized());
        f.world->Tick();
    }
    void Send(int finger, Phase phase, Vec2 at) {
        PaintLayer::DispatchPointer(*f.world, finger, phase, at);
        f.world->Tick();
    }
    // Canvas alpha at a world point.
    float CanvasAlpha(Vec2 world) const {
        const Image& c = layer->Canvas();
        const float perUnit = static_cast<float>(c.width) / 2;
        const int x = static_cast<int>((world.x - 1) * perUnit),
                  y = static_cast<int>((1 - world.y) * perUnit);
        return c.At(x, y).a;
    }

    RenderFixture f;
    SpriteRenderer* sprite = nullptr;
    PaintLayer* layer = nullptr;
    PaintController* controller = nullptr;
};

TEST_F(Paint, AStrokePaintsTheBrushColourInsideTheShapeOnly) {
    ASSERT_TRUE(layer->IsInitialized());
    EXPECT_EQ(layer->CoveredFraction(), 0);
    Send(0, Phase::Began, {1.5f, 0});
    Send(0, Phase::Moved, {3.5f, 0});  // runs past the disc's right edge
    Send(0, Phase::Ended, {3.5f, 0});
    EXPECT_GT(CanvasAlpha({2, 0}), 0.9f);
    EXPECT_GT(CanvasAlpha({2.9f, 0}), 0.9f);
    // The canvas's corner lies outside the disc: the mask kept it clear.
    EXPECT_EQ(CanvasAlpha({2.95f, 0.95f}), 0);
    EXPECT_GT(layer->CoveredFraction(), 0.05f);
    EXPECT_LT(layer->CoveredFraction(), 0.5f);
    // On screen the stroke shows in the brush colour over the grey sprite.
    const Image img = f.render->ReadScreen();
    EXPECT_TRUE(Near(RenderFixture::At(img, {2.5f, 0}), {1, 0, 0}));
    EXPECT_TRUE(Near(RenderFixture::At(img, {2, 0.6f}), {0.5f, 0.5f, 0.5f}));
}

TEST_F(Paint, InputSwitchStartOutsideAndFinishStroke) {
    struct Case {
        const char* what;
        bool input;
        Vec2 begin;
        bool finishAfterBegin;
        bool paints;
    };
    const Case cases[] = {
        {"input on, begins inside", true, {2, 0}, false, true},
        {"input off", false, {2, 0}, false, false},
        {"begins outside, moves in", true, {-2, 0}, false, false},
        {"stroke finished, finger keeps moving", true, {2, 0.5f}, true, false},
    };
    for (const Case& c : cases) {
        layer->Reset();
        layer->SetInputEnabled(c.input);
        Send(0, Phase::Began, c.begin);
        if (c.finishAfterBegin) layer->FinishStroke(0);
        const float before = layer->CoveredFraction();
        Send(0, Phase::Moved, {2, -0.5f});
        Send(0, Phase::Moved, {2.5f, -0.5f});
        Send(0, Phase::Ended, {2.5f, -0.5f});
        EXPECT_EQ(layer->CoveredFraction() > before, c.paints) << c.what;
    }
}

TEST_F(Paint, APressOnTheAreaPaintsOnceInputIsSwitchedOnDuringIt) {
    layer->SetInputEnabled(false);
    Send(0, Phase::Began, {2, 0});
    Send(0, Phase::Moved, {2, 0.3f});
    EXPECT_EQ(layer->CoveredFraction(), 0);
    layer->SetInputEnabled(true);
    Send(0, Phase::Moved, {2, -0.3f});
    Send(0, Phase::Moved, {2, -0.6f});
    EXPECT_GT(CanvasAlpha({2, -0.5f}), 0.9f);
    EXPECT_EQ(CanvasAlpha({2, 0.3f}), 0);  // nothing from while it was off
}

TEST_F(Paint, FingersHaveTheirOwnStrokes) {
    Send(0, Phase::Began, {1.5f, 0.5f});
    Send(1, Phase::Began, {2.5f, -0.5f});
    Send(1, Phase::Moved, {2.5f, 0.5f});
    Send(0, Phase::Moved, {1.5f, -0.5f});
    // Finger 1's stroke went straight up at x 2.5, finger 0's down at x 1.5: nothing joined them.
    EXPECT_GT(CanvasAlpha({2.5f, 0}), 0.9f);
    EXPECT_GT(CanvasAlpha({1.5f, 0}), 0.9f);
    EXPECT_EQ(CanvasAlpha({2, 0}), 0);
    // Lifting one finger leaves the other painting.
    Send(0, Phase::Ended, {1.5f, -0.5f});
    Send(1, Phase::Moved, {2.0f, 0.5f});
    EXPECT_GT(CanvasAlpha({2.25f, 0.5f}), 0.9f);
}

TEST_F(Paint, TheStretchAFingerJumpedBeforeLiftingIsPainted) {
    // A fast finger reports its release away from its last move: the stroke runs on to the release.
    Send(0, Phase::Began, {1.5f, 0});
    Send(0, Phase::Ended, {2.6f, 0});
    EXPECT_GT(CanvasAlpha({2.2f, 0}), 0.9f);
    EXPECT_GT(CanvasAlpha({2.6f, 0}), 0.9f);
    // With input off the release paints nothing, as any other event.
    layer->Reset();
    Send(0, Phase::Began, {2, 0.5f});
    layer->SetInputEnabled(false);
    Send(0, Phase::Ended, {2, -0.5f});
    EXPECT_EQ(CanvasAlpha({2, 0}), 0);
}

TEST_F(Paint, BrushColourComesFromTheController) {
    int heard = 0;
    controller->brushColorChanged.push_back([&](Color c) { heard += c == Color{0, 0, 1, 1}; });
    controller->SetBrushColor({0, 0, 1, 1});
    controller->SetBrushColor({0, 0, 1, 1}, true, false);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(PaintController::Current(), controller);
    Send(0, Phase::Began, {2, 0});
    EXPECT_TRUE(Near(layer->Canvas().At(layer->Canvas().width / 2, layer->Canvas().height / 2), {0, 0, 1}));
}

TEST(PaintErase, WipingALayerThatStartsAsItsPictureAndFadingIt) {
    RenderFixture f;
    GameObject& o = f.world->CreateObject("oil");
    auto& sprite = o.AddComponent<SpriteRenderer>(SpriteAsset{"red"});
    o.GetTransform().SetLocalScale({4, 4, 1});  // 4 x 4 units, centred on the origin
    auto& layer = o.AddComponent<PaintLayer>();
    layer.SetErasing(true);
    layer.SetBrushSize(1);
    // _startFromSprite is a data field: set it the way a scene file does.
    struct Set : FieldVisitor {
        void Visit(const char* name, void* value, const FieldOps&) override {
            if (std::string(name) == "_startFromSprite") *static_cast<bool*>(value) = true;
        }
    } set;
    layer.VisitFields(set);
    f.world->Tick();
    ASSERT_TRUE(layer.IsInitialized());
    EXPECT_FALSE(sprite.Enabled());  // the layer shows the picture now
    EXPECT_GT(layer.CoveredFraction(), 0.95f);
    Image img = f.render->ReadScreen();
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, 0}), {1, 0, 0}));
    PaintLayer::DispatchPointer(*f.world, 0, PaintLayer::Phase::Began, {-1.5f, 0});
    PaintLayer::DispatchPointer(*f.world, 0, PaintLayer::Phase::Moved, {1.5f, 0});
    f.world->Tick();
    img = f.render->ReadScreen();
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, 0}), kBackground));   // wiped clean
    EXPECT_TRUE(Near(RenderFixture::At(img, {0, 1.5f}), {1, 0, 0}));  // not yet
    const float left = layer.CoveredFraction();
    EXPECT_LT(left, 0.9f);
    EXPECT_GT(left, 0.6f);
    layer.SetOpacity(0.5f);
    f.world->Tick();
    EXPECT_TRUE(Near(RenderFixture::At(f.render->ReadScreen(), {0, 1.5f}), {0.5f, 0, 0}));
    layer.SetOpacity(-3);
    EXPECT_EQ(layer.Opacity(), 0);
}

}  // namespace
}  // namespace Engine::Testing
