// Scene-level tests of the connect-the-dots games, played by injected fingers on their real scenes.
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Random.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "game/games/drawpoints/DrawPointsMainController.h"
#include "game/games/drawpoints/DrawSomethingController.h"
#include "game/games/drawpoints/tests/DrawPointsWorld.h"
#include "game/shell/TakePictureManager.h"
#include "tests/support/TempDir.h"

namespace DrawPointsTest {
namespace {

using Engine::PointerPhase;

// Tries five touches, none of which begins on the current dot, followed by a slide over the next
// two. The cases share one opened game, which works because a touch that takes nothing leaves the
// drawing as it was for the next one.
TEST_F(DrawPointsWorld, ATouchBegunAnywhereButOnTheCurrentDotDrawsNothing) {
    OpenGame("DrawShapes1");
    const std::vector<DP::DrawPoint*> chain = CurrentChain();
    // The cases reach as far as chain[3].
    ASSERT_GE(chain.size(), 4u);
    const struct {
        const char* where;
        Engine::Vec3 at;
        PointerPhase phase;
    } cases[] = {{"empty water", {0, -0.5f, 0}, PointerPhase::Began},
                 {"the next dot", At(chain[1]), PointerPhase::Began},
                 {"a later dot", At(chain[3]), PointerPhase::Began},
                 // A touch that ends (or moves in) over the current dot, with no beginning there: no finger
                 // is down to hold the drawing.
                 {"the current dot, ending", At(chain[0]), PointerPhase::Ended},
                 {"the current dot, moving", At(chain[0]), PointerPhase::Moved}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Emptied for each case, so that the last expectation speaks of this touch alone.
        sounds.clear();
        Finger(0, c.phase, c.at);
        // Sliding onto the next dot from there links nothing either.
        Finger(0, PointerPhase::Moved, At(chain[1]));
        Finger(0, PointerPhase::Moved, At(chain[2]));
        Finger(0, PointerPhase::Ended, At(chain[2]));
        EXPECT_EQ(Drawing()->CurrentPoint(), chain[0]);
        EXPECT_TRUE(chain[0]->Blinking());
        EXPECT_FALSE(chain[1]->Blinking());
        EXPECT_FALSE(LineShown(chain[0]));
        EXPECT_TRUE(sounds.empty()) << "no touch sound, no wrong answer";
    }
}

// Finger 0 holds the drawing while finger 1 begins on the same dot, moves ahead and lifts. None of
// that may advance the current dot or release the drawing, and finger 0 must be able to go on
// afterwards.
TEST_F(DrawPointsWorld, ASecondFingerCannotTakeOverTheDrawing) {
    OpenGame("DrawShapes1");
    const std::vector<DP::DrawPoint*> chain = CurrentChain();
    Finger(0, PointerPhase::Began, At(chain[0]));
    ASSERT_TRUE(LineShown(chain[0])) << "the first finger took the drawing";
    // While a finger draws, the dot ahead blinks and the current one is still the dot last
    // reached.
    ASSERT_TRUE(chain[1]->Blinking());
    // The second finger lands on the same dot and runs ahead to the next ones.
    Finger(1, PointerPhase::Began, At(chain[0]));
    Finger(1, PointerPhase::Moved, At(chain[1]));
    // Compared as a place in the chain, so that a failure prints how far the drawing had got; a
    // dot outside the chain would give the chain's length.
    auto index = [&] {
        return std::find(chain.begin(), chain.end(), Drawing()->CurrentPoint()) - chain.begin();
    };
    EXPECT_EQ(index(), 0);
    Finger(1, PointerPhase::Ended, At(chain[1]));
    EXPECT_EQ(Drawing()->CurrentPoint(), chain[0]);
    // Its lift is no lift of the drawing's finger.
    EXPECT_TRUE(chain[1]->Blinking());
    // The first finger still draws.
    Finger(0, PointerPhase::Moved, At(chain[1]));
    EXPECT_EQ(Drawing()->CurrentPoint(), chain[1]);
}

// Covers what a lift in mid-chain leaves behind: finished segments stay, and the dot last reached
// blinks again in place of the one ahead, as the point to go on from.
TEST_F(DrawPointsWorld, LiftingAfterTwoOfFourDotsKeepsTheSegmentAndResumesFromTheSecondDot) {
    OpenGame("DrawShapes1");
    const std::vector<DP::DrawPoint*> chain = CurrentChain();
    ASSERT_GE(chain.size(), 4u);
    Slide({chain[0], chain[1]});
    // A stroke begins with the touch sound, and lifting before the chain is complete closes it
    // with the wrong answer.
    EXPECT_EQ(sounds.front(), AudioIdentifier::TouchItem);
    EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
    // The first segment stays fixed on the second dot.
    ASSERT_TRUE(LineShown(chain[0]));
    const Engine::Vec3 end = chain[0]->Line()->GetPosition(1);
    EXPECT_FLOAT_EQ(end.x, At(chain[1]).x);
    EXPECT_FLOAT_EQ(end.y, At(chain[1]).y);
    EXPECT_EQ(Drawing()->CurrentPoint(), chain[1]);
    EXPECT_TRUE(chain[1]->Blinking());
    EXPECT_FALSE(chain[2]->Blinking());
    // No line may remain from the second dot, as its segment was never finished.
    EXPECT_FALSE(LineShown(chain[1]));
    // Back on the first dot: nothing.
    Slide({chain[0], chain[1], chain[2]});
    // The slide did pass over the current dot, but it began on another, so it took nothing.
    EXPECT_EQ(Drawing()->CurrentPoint(), chain[1]);
    // From the second, the stroke goes on.
    Slide({chain[1], chain[2], chain[3]}, false);
    EXPECT_EQ(Drawing()->CurrentPoint(), chain[3]);
    EXPECT_TRUE(LineShown(chain[0]));
    EXPECT_TRUE(LineShown(chain[2]));
}

// Covers dots that share a place, where a touch could mean either of them and the one whose turn
// it is has to answer.
TEST_F(DrawPointsWorld, TheBlinkingDotWinsWhereDotsMeet) {
    // The triangle ends on a dot over its first; the A's second chain starts over the first's start.
    OpenGame("DrawShapes1");
    const std::vector<DP::DrawPoint*> chain = CurrentChain();
    ASSERT_GE(chain.size(), 3u);
    // The closing dot must really lie on the first, here within 1e-4, or the rest of the test
    // would show nothing about dots that meet.
    const Engine::Vec3 first = At(chain.front()), last = At(chain.back());
    ASSERT_NEAR(first.x, last.x, 1e-4);
    ASSERT_NEAR(first.y, last.y, 1e-4);
    std::vector<DP::DrawPoint*> most(chain.begin(), chain.end() - 1);
    // With false the finger stays down after the last dot given, so the single move below is what
    // closes the shape.
    Slide(most, false);
    EXPECT_EQ(Drawing()->CurrentPoint(), most.back());
    EXPECT_TRUE(chain.back()->Blinking());
    Finger(0, PointerPhase::Moved, last);
    EXPECT_TRUE(Drawing()->Done()) << "the closing dot was reached through the first one";
    Finger(0, PointerPhase::Ended, last);

    OpenGame("DrawABCDE");
    // Succeeds only if the chain that starts over an earlier dot can be taken as well.
    DrawAll();
    ASSERT_TRUE(Drawing()->Done());
}

// Completing a chain moves the step index from 0 to 1 before the lift, but the touch that
// completed it has no hold on the new chain. After the lift, a fresh stroke brings the index to 2.
TEST_F(DrawPointsWorld, FinishingAChainStartsTheNextWhileTheFingerIsStillDown) {
    OpenGame("DrawABCDE");
    const std::vector<DP::DrawPoint*> chain = CurrentChain();
    Slide(chain, false);
    EXPECT_EQ(Drawing()->StepIndex(), 1);
    const std::vector<DP::DrawPoint*> next = CurrentChain();
    ASSERT_FALSE(next.empty());
    EXPECT_TRUE(next[0]->Blinking());
    // The finger still down slides over the new chain: it must be lifted first.
    Finger(0, PointerPhase::Moved, At(next[0]));
    Finger(0, PointerPhase::Moved, At(next[1]));
    EXPECT_EQ(Drawing()->CurrentPoint(), next[0]);
    Finger(0, PointerPhase::Ended, At(next[1]));
    EXPECT_NE(sounds.back(), AudioIdentifier::WrongAnswer) << "a finished stroke is no early lift";
    Slide(next, false);
    EXPECT_EQ(Drawing()->StepIndex(), 2);
}

// Takes the three drawings through their whole cycle: drawn, named, followed by the next, and
// removed. The longer waits are worked out from the game's own constants times kFps, so they
// follow a change of those constants.
TEST_F(DrawPointsWorld, AFixedSequenceShowsEachDrawingAndIsWonAfterTheLast) {
    OpenGame("DrawShapes1");
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<DP::DrawPointsMainController>();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Steps().size(), 3u);
    for (size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(game->StepIndex(), static_cast<int>(step));
        Engine::GameObject* shown = game->Steps()[step].Get();
        ASSERT_NE(shown, nullptr);
        DrawAll();
        // The name is said with the lock; the dots go once the drawing has appeared.
        world->RunFrames(static_cast<int>(0.6 * kFps));
        EXPECT_EQ(sounds.back(), AudioIdentifier::GettingBigger);
        world->RunFrames(static_cast<int>(DP::DrawPointsController::WaitUntilNextStep * kFps));
        // The index moves on after the last drawing too, from 2 to 3, and so equals the number of
        // steps once the sequence is over.
        EXPECT_EQ(game->StepIndex(), static_cast<int>(step + 1));
        // After the last drawing no other comes, so the checks that wait for a successor are left
        // out.
        if (step == 2) break;
        // The finished step stays 7 s for its animation, then goes.
        world->RunFrames(
            static_cast<int>((DP::DrawPointsMainController::EndStepAnimationDuration - 0.2) * kFps));
        // The step is looked at on both sides of its end: two tenths of a second before
        // EndStepAnimationDuration is over it must still exist, and two tenths after, it must be
        // gone.
        EXPECT_NE(game->Steps()[step].Get(), nullptr);
        world->RunFrames(static_cast<int>(0.4 * kFps));
        EXPECT_EQ(game->Steps()[step].Get(), nullptr);
        // The next drawing may have no current dot yet, so it gets up to a second, cut short as
        // soon as the dot is there.
        for (int i = 0; i < kFps && !Drawing()->CurrentPoint(); ++i)
            world->Tick();
    }
    world->RunFrames(2 * kFps);
    EXPECT_EQ(store->GetInt("DrawShapes1-successes", 0), 1);
    Engine::GameObject* congrats = world->Find("CongratsPanel");
    EXPECT_TRUE(congrats && congrats->ActiveInHierarchy());
    // Nothing more is counted.
    game->Next();
    world->RunFrames(kFps);
    EXPECT_EQ(store->GetInt("DrawShapes1-successes", 0), 1);
}

// The pumpkin's world with a gallery that writes to a temporary folder. Queue and gallery are made
// current before the base sets up, so that a scene opened later finds them, and withdrawn after
// the base has torn down, so that nothing in between is left without them.
class PumpkinWorld : public DrawPointsWorld {
protected:
    void SetUp() override {
        Engine::MainThreadQueue::SetCurrent(&queue);
        gallery = std::make_unique<Engine::Gallery>(queue, pictures.Path());
        Engine::Gallery::SetCurrent(gallery.get());
        DrawPointsWorld::SetUp();
    }
    void TearDown() override {
        DrawPointsWorld::TearDown();
        Engine::Gallery::SetCurrent(nullptr);
        Engine::MainThreadQueue::SetCurrent(nullptr);
    }
    DP::DrawSomethingController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<DP::DrawSomethingController>();
    }
    // Null when the scene holds no such object, so tests that use the button check for that first.
    Engine::Button* CameraButton() {
        Engine::GameObject* o = world->Find("TakePictureButton");
        return o ? o->GetComponent<Engine::Button>() : nullptr;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // gallery goes before the queue and the folder it was built on.
    MossariaTest::TempDir pictures{"mossaria-pumpkin-photos"};
    Engine::MainThreadQueue queue;
    std::unique_ptr<Engine::Gallery> gallery;
};

// Opens the game afresh with six seeds. Under each, part 3 must have the variant of part 2; over
// all of them more than one variant must turn up, since a choice that never changed would pass the
// first test as well.
TEST_F(PumpkinWorld, TheSecondEyeRepeatsTheFirstEyesVariant) {
    std::set<int> seen;
    for (const std::uint64_t seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        // Seeded before the scene opens, because the variants are drawn when the game controller
        // starts.
        Engine::Random::Seed(seed);
        OpenGame("DrawAPumpkin");
        const auto& parts = Game()->Parts();
        ASSERT_EQ(parts.size(), 6u);
        ASSERT_EQ(parts[3].SameIndexAs, 2);
        EXPECT_GE(parts[2].ChosenIndex, 0);
        EXPECT_EQ(parts[3].ChosenIndex, parts[2].ChosenIndex);
        // With a step for each of the six parts, step 3 is part 3's, and its template must come
        // from part 3's own list at the place part 2 chose.
        ASSERT_EQ(Game()->StepTemplates().size(), 6u);
        EXPECT_EQ(Game()->StepTemplates()[3].Get(),
                  parts[3].templates[static_cast<size_t>(parts[2].ChosenIndex)].Get());
        seen.insert(parts[2].ChosenIndex);
        // Back to the menu, so that the next seed meets a newly loaded game that chooses again.
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
    EXPECT_GT(seen.size(), 1u) << "the first eye's variant is chosen at random";
}

// Builds the step list from hand-made parts and varies what the second one repeats. The first part
// always adds a step and the third, having no templates, none. Naming part 0 therefore gives two
// steps; naming itself, a later part or one that does not exist gives one.
TEST(DrawSomethingSteps, APartRepeatsOnlyAnEarlierPartsChoice) {
    Engine::World world;
    world.MakeCurrent();
    Engine::GameObject& a = world.CreateObject("a");
    Engine::GameObject& b = world.CreateObject("b");
    using Part = DP::DrawSomethingPart;
    const struct {
        const char* what;
        int sameIndexAs;
        size_t steps;
    } cases[] = {{"an earlier part", 0, 2}, {"itself", 1, 1}, {"a later part", 2, 1}, {"no part", 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Part> parts{
            {"first", {&a, &b}, -1, -1}, {"second", {&a, &b}, -1, c.sameIndexAs}, {"third", {}, -1, -1}};
        std::vector<Engine::Ref<Engine::GameObject>> steps;
        DP::DrawSomethingController::InitializeStepList(parts, steps);
        EXPECT_EQ(steps.size(), c.steps);
        if (c.steps == 2) {
            // Both parts list the same two objects, so the same variant shows as the same object,
            // whichever was chosen.
            EXPECT_EQ(steps[1].Get(), steps[0].Get());
        }
    }
}

// Tries three endings of a chain a, b, c: open, back to a, and c pointing at itself. The walk must
// give the three dots once in each case, where following NextPoint blindly would never end;
// starting from null gives an empty chain.
TEST(DrawPointChain, AWalkAlongNextPointStopsAtADotSeenBefore) {
    Engine::World world;
    world.MakeCurrent();
    std::vector<DP::DrawPoint*> dots;
    for (const char* name : {"a", "b", "c"})
        dots.push_back(&world.CreateObject(name).AddComponent<DP::DrawPoint>());
    dots[0]->NextPoint = dots[1];
    dots[1]->NextPoint = dots[2];
    EXPECT_EQ(DP::DrawPointsController::Chain(dots[0]), dots);
    dots[2]->NextPoint = dots[0];
    EXPECT_EQ(DP::DrawPointsController::Chain(dots[0]), dots);
    dots[2]->NextPoint = dots[2];
    EXPECT_EQ(DP::DrawPointsController::Chain(dots[0]), dots);
    EXPECT_TRUE(DP::DrawPointsController::Chain(nullptr).empty());
}

// Draws all six parts while watching the camera button, which must stay unusable until the win is
// counted, then takes a photo and watches what is hidden for it.
TEST_F(PumpkinWorld, ThePumpkinIsBuiltPartByPartLaughsAndOnlyThenOffersItsPhoto) {
    OpenGame("DrawAPumpkin");
    // It opens behind the curtain, which must go once the scene is there.
    world->RunFrames(kFps);
    EXPECT_FALSE(Quillfin::UI::UIController::Instance()->IsLoadingScene());
    ASSERT_NE(CameraButton(), nullptr) << "the gallery may be written: the button stays";
    for (int part = 0; part < 6; ++part) {
        SCOPED_TRACE(part);
        // The main animation and the routine's wait come before each part, so its first dot gets
        // up to ten seconds to appear.
        for (int i = 0; i < 10 * kFps && !(Drawing() && Drawing()->CurrentPoint()); ++i)
            world->Tick();
        // The index moves on before the part is copied in, so it already matches by the time there
        // is a dot to draw from.
        ASSERT_EQ(Game()->StepIndex(), part);
        ASSERT_TRUE(Drawing() && Drawing()->CurrentPoint());
        EXPECT_FALSE(CameraButton()->Interactable());
        DrawAll();
        world->RunFrames(4 * kFps);
    }
    // Every part's picture is on the pumpkin.
    Engine::GameObject* pumpkin = world->Find("Pumpkin");
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(Game()->Drawings().size(), 6u);
    // Each result must have left the copy it came with and hang directly on the pumpkin, or it
    // would not belong to the finished picture.
    for (const auto& d : Game()->Drawings()) {
        ASSERT_NE(d.Get(), nullptr);
        ASSERT_NE(d->GetResult(), nullptr);
        EXPECT_EQ(d->GetResult()->GetTransform().Parent(), &pumpkin->GetTransform());
    }
    // The ending frees the button after both of its waits and the win, so four seconds after the
    // last stroke it is still off; three more seconds must bring both.
    EXPECT_FALSE(CameraButton()->Interactable());
    world->RunFrames(3 * kFps);
    EXPECT_EQ(store->GetInt("DrawAPumpkin-successes", 0), 1);
    EXPECT_TRUE(CameraButton()->Interactable());

    // The photo leaves out the hint and the buttons, and puts them back after.
    auto* camera = world->FindObjectOfType<Quillfin::UI::TakePicture::TakePictureManager>(true);
    ASSERT_NE(camera, nullptr);
    std::vector<std::pair<const char*, Engine::GameObject*>> left;
    // Each of the four is first seen to be active, since something already hidden would prove
    // nothing about the photo.
    for (const char* name : {"Hint", "TakePictureButton", "SettingsButton", "ProgressSubMenu"}) {
        Engine::GameObject* o = world->Find(name);
        ASSERT_TRUE(o && o->ActiveSelf()) << name;
        left.emplace_back(name, o);
    }
    camera->TakePicture();
    // One frame after the request is when they have to be out of sight.
    world->Tick();
    for (const auto& [name, o] : left)
        EXPECT_FALSE(o->ActiveSelf()) << name << " is in the photo";
    world->RunFrames(5 * kFps);
    // The saves are brought to their end before the last look, so that the objects are expected
    // back once the photo's work is over.
    camera->FinishSaves();
    world->RunFrames(kFps);
    for (const auto& [name, o] : left)
        EXPECT_TRUE(o->ActiveSelf()) << name << " did not come back";
}

}  // namespace
}  // namespace DrawPointsTest
