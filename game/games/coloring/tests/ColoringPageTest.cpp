// The colouring pages: which finger paints which area, on the real "ColoringSun" page, and a page whose
// layer cannot be made.
#include <string>

#include "engine/render/PaintLayer.h"
#include "game/games/coloring/ColoringController.h"
#include "game/games/coloring/tests/ColoringWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace ColoringTest {
namespace {

using Engine::PointerPhase;
using Quillfin::Games::Coloring::Coloring::ColoringController;

// Where the sun's areas are (the page's middle is at x = -1.3).
const Engine::Vec3 kFace{-1.3f, 0.8f, 0}, kFaceRight{-0.2f, 1.2f, 0}, kCheek{-2.1f, 0.45f, 0};
const Engine::Vec3 kSea{-1.3f, -3.1f, 0}, kRay1{0.73f, 1.64f, 0}, kRay2{-0.46f, 2.83f, 0};
// Lies outside every area, for strokes that must not start any painting.
const Engine::Vec3 kBlank{-4.5f, 2.5f, 0};

class SunPage : public ColoringWorld {
protected:
    // The layers get their canvases while frames are drawn, so tests must wait for Ready before
    // touching. If it does not come within 5 s, the fatal check makes gtest skip the test body.
    void SetUp() override {
        ColoringWorld::SetUp();
        OpenGame("ColoringSun");
        auto* page = Quillfin::Utils::ObjectsHelper::GetGameController<ColoringController>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(RunUntil([&] { return page->Ready(); }, 5));
    }
    Engine::PaintLayer& Layer(const std::string& area) {
        Engine::GameObject* o = world->Find(area);
        EXPECT_NE(o, nullptr) << area;
        return *o->GetComponent<Engine::PaintLayer>();
    }
    float Covered(const std::string& area) { return Layer(area).CoveredFraction(); }
    // A finger drawn across the face from left to right, one move a frame.
    void AcrossTheFace(int finger) {
        // About 22 moves at y = 0.9 with no Began or Ended, so the caller decides where the finger
        // went down and whether it is still held.
        for (float x = -2.4f; x <= -0.2f; x += 0.1f)
            Pointer(PointerPhase::Moved, {x, 0.9f, 0}, finger);
    }
};

TEST_F(SunPage, TwoFingersOnOneAreaLiftingOneKeepsItPaintingBothStopIt) {
    Pointer(PointerPhase::Began, kFace, 0);
    Pointer(PointerPhase::Began, kFaceRight, 1);
    Pointer(PointerPhase::Ended, kFace, 0);
    world->Tick();
    // One finger has gone up and the other still holds the area, so its layer must keep taking
    // input.
    EXPECT_TRUE(Layer("Face").InputEnabled());
    // Read after finger 0 is lifted, so any growth from here on is the work of finger 1.
    const float before = Covered("Face");
    AcrossTheFace(1);
    world->Tick();
    EXPECT_GT(Covered("Face"), before + 0.05f) << "the finger still down paints on";
    Pointer(PointerPhase::Ended, {-0.2f, 0.9f, 0}, 1);
    world->Tick();
    EXPECT_FALSE(Layer("Face").InputEnabled());
}

TEST_F(SunPage, AStrokeBegunOutsideEveryAreaPaintsNothingWhenItSlidesIn) {
    Pointer(PointerPhase::Began, kBlank, 0);
    // Slides in a straight line from the blank spot to the face in steps of a twentieth; halfway
    // it is at (-2.9, 1.65).
    for (float t = 0; t <= 1.0f; t += 0.05f)
        Pointer(PointerPhase::Moved, kBlank + (kFace - kBlank) * t, 0);
    AcrossTheFace(0);
    Pointer(PointerPhase::Ended, kFace, 0);
    world->Tick();
    // Exactly zero: even a single dab at the edge of the face would fail.
    EXPECT_EQ(Covered("Face"), 0.0f);
    EXPECT_FALSE(Layer("Face").InputEnabled());
}

TEST_F(SunPage, ThreeFingersPaintThreeAreasAFourthNothing) {
    const Engine::Vec3 at[] = {kFace, kSea, kRay1, kRay2};
    // Queue, unlike Pointer, runs no frame, so all four fingers go down in the same one. They are
    // sent in order, which makes finger 3 on Ray2 the one too many.
    for (int f = 0; f < 4; ++f)
        Queue(PointerPhase::Began, at[f], f);
    world->Tick();
    // Each finger moves 0.05 units a frame, 0.25 in all, staying close to where it began.
    for (int step = 1; step <= 5; ++step) {
        for (int f = 0; f < 4; ++f)
            Queue(PointerPhase::Moved, at[f] + Engine::Vec3{0.05f * static_cast<float>(step), 0, 0}, f);
        world->Tick();
    }
    world->Tick();
    EXPECT_GT(Covered("Face"), 0.0f);
    EXPECT_GT(Covered("Sea"), 0.0f);
    EXPECT_GT(Covered("Ray1"), 0.0f);
    EXPECT_EQ(Covered("Ray2"), 0.0f) << "a fourth finger is not followed";
}

TEST_F(SunPage, AFingerPaintsOnlyTheAreaItBeganOnEvenOverOneAnotherFingerHolds) {
    // Finger 1 holds the face; finger 0 begins on the cheek (which lies on the face) and crosses the face.
    Pointer(PointerPhase::Began, kFaceRight, 1);
    world->Tick();
    // Finger 1's own touch may already have painted a little, so the face is compared with this
    // value and not with zero.
    const float held = Covered("Face");
    Pointer(PointerPhase::Began, kCheek, 0);
    // The face's layer is taking input for finger 1 during this stroke, so what keeps it unpainted
    // must be which finger the moves belong to.
    AcrossTheFace(0);
    world->Tick();
    // Finger 1 does not move, so the face should hardly change; the first test expects the same
    // path to add more than 0.05 when the face's own finger draws it.
    EXPECT_LT(Covered("Face"), held + 0.01f) << "the cheek's finger painted the face";
    EXPECT_GT(Covered("CheekLeft"), 0.0f);
}

// Apart from SunPage, whose SetUp would open the real page first.
class BrokenPage : public ColoringWorld {};

TEST_F(BrokenPage, AnAreaWhoseLayerCannotBeMadeCountsAsAbsent) {
    // The two areas differ only in their id and sprite, so a difference in outcome comes from the
    // picture.
    const auto area = [](const std::string& id, const std::string& sprite) {
        return "{\"id\": \"" + id + "\", \"name\": \"" + id +
               "\", \"components\": [{\"type\": \"SpriteRenderer\", \"fields\": {\"_sprite\": \"" + sprite +
               "\"}}, {\"type\": \"PaintLayer\"}, {\"type\": \"CircleCollider2D\"}]}";
    };
    LoadObjects(
        "{\"id\": \"camera\", \"name\": \"Main Camera\", \"tag\": \"MainCamera\", \"components\": "
        "[{\"type\": "
        "\"Camera\"}], \"transform\": {\"position\": [0, 0, -10]}},\n"
        "{\"id\": \"game\", \"name\": \"GameController\", \"tag\": \"GameController\", \"components\": "
        "[{\"type\": \"ColoringController\", \"fields\": {\"_paintManagerObjects\": [\"good\", "
        "\"broken\"]}}]},\n" +
        area("good", "coloring/swatch") + ",\n" + area("broken", "coloring/no-such-picture"));
    auto* page = Quillfin::Utils::ObjectsHelper::GetGameController<ColoringController>();
    ASSERT_NE(page, nullptr);
    // The controller lists both areas, and no canvas can come for the second. Ready must still
    // turn true, or the page would stay shut to the child.
    EXPECT_TRUE(RunUntil([&] { return page->Ready(); }, 2)) << "a page waits for a canvas that never comes";
    // Being ready does not switch a layer on; no finger has touched this one.
    EXPECT_FALSE(world->Find("good")->GetComponent<Engine::PaintLayer>()->InputEnabled());
}

}  // namespace
}  // namespace ColoringTest
