// "CleanTheOil" as a child plays it: the opening ignores touches, the grid measures what was wiped (any
// phase, whole segments, three fingers, under a creature), 95 % ends it once.
#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "game/games/commons/PlayArea.h"
#include "game/games/green/CleanTheOilCharacter.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/games/green/OilCollider.h"
#include "game/games/green/OilWiper.h"
#include "game/games/green/tests/GreenWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace GreenTest {
namespace {

namespace Oil = Quillfin::Games::Green::CleanTheOil;
using Engine::PointerPhase;
using Engine::Vec2;
using Engine::Vec3;

class OilWorld : public GreenWorld {
protected:
    OilWorld() : GreenWorld(true) {}

    Oil::CleanTheOilController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<Oil::CleanTheOilController>();
    }
    Engine::PaintLayer* Layer() {
        Engine::GameObject* o = world->Find("OilLayer");
        return o ? o->GetComponent<Engine::PaintLayer>() : nullptr;
    }
    std::vector<Oil::OilCollider*> Targets() {
        std::vector<Oil::OilCollider*> out;
        for (Oil::OilCollider* t : world->FindObjectsOfType<Oil::OilCollider>())
            if (!t->Cleaned()) out.push_back(t);
        return out;
    }
    static Vec3 Centre(const Oil::OilCollider& t) {
        const Vec3 p = t.GetTransform().Position();
        const Vec2 o = t.GetComponent<Engine::BoxCollider2D>()->Offset();
        return {p.x + o.x, p.y + o.y, 0};
    }
    // The scene with its camera 12 units high on the 5:3 test screen (20 across), play started at once.
    void OpenWithTwentyByTwelveView() {
        ASSERT_TRUE(world->LoadSceneNow("CleanTheOil"));
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        camera->GetComponent<Quillfin::Games::Commons::PlayArea>()->SetEnabled(false);
        camera->SetOrthographicSize(6);
        world->Tick();  // the controller starts and measures the view
        ASSERT_NE(Game(), nullptr);
        Game()->OilDown();
        world->Tick();
    }
};

TEST(OilWiperGeometry, ASegmentCrossesABoxAnywhereAlongIt) {
    struct Case {
        const char* what;
        Vec2 from, to;
        bool hits;
    };
    const Case cases[] = {
        {"a point inside", {0.5f, 0.5f}, {0.5f, 0.5f}, true},
        {"a point outside", {1.5f, 0.5f}, {1.5f, 0.5f}, false},
        {"jumps right over it", {-5, 0}, {5, 0}, true},
        {"passes above", {-5, 1.5f}, {5, 1.5f}, false},
        {"a diagonal through a corner", {0.5f, 1.5f}, {1.5f, 0.5f}, true},
        {"a diagonal missing the corner", {1.2f, 2}, {2, 1.2f}, false},
        {"vertical through it", {0, -3}, {0, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Oil::OilWiper::SegmentHitsBox(c.from, c.to, {0, 0}, {1, 1}), c.hits) << c.what;
}

TEST_F(OilWorld, ATwentyByTwelveViewGetsSixtyTargetsAndTheFiftySeventhEndsIt) {
    OpenWithTwentyByTwelveView();
    Oil::CleanTheOilController* game = Game();
    EXPECT_EQ(game->XLimit(), 10);
    EXPECT_EQ(game->YLimit(), 6);
    ASSERT_EQ(game->InitialOilColliders(), 60);
    ASSERT_EQ(Targets().size(), 60u);
    // One move per row, from one side to the other in a single frame: the whole row is wiped.
    for (float y = -5; y <= -1; y += 2) {
        Pointer(PointerPhase::Began, {-9.5f, y, 0});
        Pointer(PointerPhase::Moved, {9.5f, y, 0});
        Pointer(PointerPhase::Ended, {9.5f, y, 0});
    }
    ASSERT_EQ(Targets().size(), 30u);
    // Then one by one up to 56 wiped, every phase counting: a press, a move, a release.
    while (Targets().size() > 4) {
        const Vec3 a = Centre(*Targets()[0]);
        Pointer(PointerPhase::Began, a);
        const Vec3 b = Centre(*Targets()[0]);
        Pointer(PointerPhase::Moved, b);
        if (Targets().size() <= 4) break;
        const Vec3 c = Centre(*Targets()[0]);
        Pointer(PointerPhase::Ended, c);
    }
    if (Targets().size() < 4) FAIL() << "wiped too many";
    EXPECT_FALSE(game->GameOver()) << "56 of 60 is not yet 95 %";
    Tap(Centre(*Targets()[0]));
    EXPECT_TRUE(game->GameOver()) << "57 of 60 is 95 %";
    EXPECT_TRUE(game->MakingOilDisappear());
}

TEST_F(OilWorld, WipingAfterTheEndRestartsNeitherTheFadeNorTheEnd) {
    OpenWithTwentyByTwelveView();
    Oil::CleanTheOilController* game = Game();
    for (float y = -5; y <= 5; y += 2) {
        Pointer(PointerPhase::Began, {-9.5f, y, 0});
        Pointer(PointerPhase::Moved, {9.5f, y, 0});
        Pointer(PointerPhase::Ended, {9.5f, y, 0});
        if (game->GameOver()) break;
    }
    ASSERT_TRUE(game->GameOver());
    // The fade: half the opacity a second.
    ASSERT_TRUE(RunUntil([&] { return !game->MakingOilDisappear(); }, 3));
    EXPECT_LE(Layer()->Opacity(), 0);
    for (Oil::OilCollider* t : Targets())
        Tap(Centre(*t));
    EXPECT_TRUE(Targets().empty());
    EXPECT_FALSE(game->MakingOilDisappear());
    // The celebration, then one success only.
    world->RunFrames(static_cast<int>(Oil::CleanTheOilController::EndGameWaiting * kFps) + 10);
    EXPECT_EQ(store->GetInt("CleanTheOil-successes", 0), 1);
    world->RunFrames(3 * kFps);
    EXPECT_EQ(store->GetInt("CleanTheOil-successes", 0), 1);
}

TEST_F(OilWorld, TouchesDuringTheOpeningNeitherPaintNorCleanThenPlayStarts) {
    OpenGame("CleanTheOil");
    Oil::CleanTheOilController* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Layer() && Layer()->IsInitialized(); }, 2));
    const float covered = Layer()->CoveredFraction();
    EXPECT_GT(covered, 0.95f);
    // Wipes across the middle of the sea, where the oil lies, while the opening plays.
    int strokes = 0;
    while (!game->Playing() && strokes < 40) {
        Pointer(PointerPhase::Began, {-6, -2, 0});
        Pointer(PointerPhase::Moved, {6, 2, 0});
        Pointer(PointerPhase::Ended, {6, -3, 0});
        ++strokes;
        EXPECT_FALSE(game->Playing() && strokes == 1) << "the opening is over at once";
        if (!game->Playing()) {
            EXPECT_TRUE(Targets().empty());
        }
    }
    ASSERT_TRUE(RunUntil([&] { return game->Playing(); }, 15));
    EXPECT_EQ(Layer()->CoveredFraction(), covered);
    // Play: the grid of the view, strokes on, the hint shown, the opening's objects gone.
    const int expected = static_cast<int>(2 * game->XLimit() / 2) * static_cast<int>(2 * game->YLimit() / 2);
    EXPECT_EQ(game->InitialOilColliders(), expected);
    EXPECT_EQ(static_cast<int>(Targets().size()), expected);
    EXPECT_TRUE(game->PaintManagerReady());
    EXPECT_TRUE(Layer()->InputEnabled());
    Engine::GameObject* trail = world->Find("TrailHint");
    EXPECT_TRUE(trail && trail->ActiveInHierarchy());
    world->Tick();
    EXPECT_EQ(world->Find("Cinematic"), nullptr);
    // Now a stroke wipes the oil.
    Pointer(PointerPhase::Began, {-3, 0, 0});
    Pointer(PointerPhase::Moved, {3, 0, 0});
    Pointer(PointerPhase::Ended, {3, 0, 0});
    EXPECT_LT(Layer()->CoveredFraction(), covered);
}

TEST_F(OilWorld, ThreeFingersAtOnceAndATargetUnderACreature) {
    OpenWithTwentyByTwelveView();
    auto* dolphin = world->FindObjectOfType<Oil::CleanTheOilCharacter>();
    ASSERT_NE(dolphin, nullptr);
    const size_t before = Targets().size();
    // Three presses in one frame, one of them on a creature (its collider takes the press).
    Queue(PointerPhase::Began, dolphin->GetTransform().Position(), 0);
    Queue(PointerPhase::Began, {-8.5f, -4.5f, 0}, 1);
    Queue(PointerPhase::Began, {8.5f, 4.5f, 0}, 2);
    world->Tick();
    EXPECT_EQ(Targets().size(), before - 3);
    // They wipe on together, each along its own path.
    Queue(PointerPhase::Moved, {-8.5f, 4.5f, 0}, 1);
    Queue(PointerPhase::Moved, {8.5f, -4.5f, 0}, 2);
    world->Tick();
    EXPECT_EQ(Targets().size(), before - 3 - 10);
    for (int f = 0; f < 3; ++f)
        Queue(PointerPhase::Ended, {0, 0, 0}, f);
    world->Tick();
}

TEST_F(OilWorld, ALayerReadyOnlyAfterPlayBeganKeepsItsStrokes) {
    ASSERT_TRUE(world->LoadSceneNow("CleanTheOil"));
    // Play starts before the layer has had a frame drawn to make its canvas.
    ASSERT_FALSE(Layer()->IsInitialized());
    world->Tick();
    Oil::CleanTheOilController* game = Game();
    ASSERT_NE(game, nullptr);
    game->OilDown();
    ASSERT_TRUE(RunUntil([&] { return game->PaintManagerReady(); }, 1));
    EXPECT_TRUE(Layer()->InputEnabled());
}

}  // namespace
}  // namespace GreenTest
