// Scene-level tests of the puzzles and the make-a-friend games, played through injected pointer events on
// their real scenes, 30 frames a second.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <vector>

#include "engine/scene/FieldsJson.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/VerticalFrame.h"
#include "game/games/puzzles/MakeSomethingController.h"
#include "game/games/puzzles/PuzzleController.h"
#include "game/games/puzzles/PuzzlesRegistration.h"
#include "game/games/puzzles/tests/PuzzlesWorld.h"

namespace PuzzlesTest {
namespace {

using Quillfin::Games::Puzzles::MakeSomething::MakeSomethingController;
using Quillfin::Games::Puzzles::Puzzles::PuzzleController;

// What a scene must show: `pieces` in the whole puzzle, `spots` filled at once at the start, and
// `zoom` when the finished picture plays its cinematic before the wait.
struct PuzzleCase {
    const char* game;
    int pieces;
    int spots;
    bool zoom;
};
const PuzzleCase kPuzzles[] = {
    {"PuzzleSun", 4, 2, false},     {"PuzzleBoat", 4, 2, false},     {"PuzzleTurtles", 6, 3, false},
    {"PuzzleSea", 6, 3, false},     {"PuzzlePuffaldo", 6, 3, false}, {"PuzzleSeahorses", 6, 3, false},
    {"PuzzleAtlantid", 9, 3, true}, {"PuzzleWreck", 9, 3, true},
};
// GoogleTest finds this overload by the argument's type and prints the game's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const PuzzleCase& c, std::ostream* os) {
    *os << c.game;
}

// Compares x and y only. Depth is left out on purpose of the comparison, since a placed piece
// keeps the z of its spot and not that of its slot.
bool Near(Engine::Vec3 a, Engine::Vec3 b, float tolerance = 0.01f) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

class PuzzleWorld : public PuzzlesWorld {
protected:
    PuzzleController* Puzzle() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<PuzzleController>();
    }
    // Looks through the world's objects by name, because the picture has to be found while it is
    // still inactive. Gives null when no object has that name.
    Engine::GameObject* FullImage() {
        for (Engine::GameObject* o : world->Objects())
            if (o->Name() == "FullImage") return o;
        return nullptr;
    }
    // The waiting spots, as the scene gives them.
    std::vector<Engine::Vec3> Spots() { return Puzzle()->PuzzlePartsPositions(); }
    // The spots that have a piece waiting on them.
    std::multiset<size_t> Filled() {
        // A multiset keeps duplicates: two pieces on spot 0 and one on spot 2 give {0, 0, 2},
        // which a plain set would shrink to {0, 2} and so hide the doubled spot.
        std::multiset<size_t> filled;
        const std::vector<Engine::Vec3> spots = Spots();
        for (Piece* p : Pieces())
            for (size_t i = 0; i < spots.size(); ++i)
                if (Near(p->GetTransform().Position(), spots[i])) filled.insert(i);
        return filled;
    }
};

class EachPuzzle : public PuzzleWorld, public ::testing::WithParamInterface<PuzzleCase> {};

// Every spot holds a piece; each placed piece frees its spot for a new one until none is left; the last
// piece shows the whole picture and hides every piece in the same frame; the game ends 2.5 s after that, or
// after the zoom has reached both its size and its place.
TEST_P(EachPuzzle, EachPlacedPieceRefillsItsSpotAndTheLastShowsTheWholePicture) {
    const PuzzleCase& c = GetParam();
    Open(c.game);
    ASSERT_NE(WaitForPiece(), nullptr);
    PuzzleController* puzzle = Puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(static_cast<int>(puzzle->CurrentPuzzleParts().size()), c.spots);
    EXPECT_EQ(Filled().size(), static_cast<size_t>(c.spots));
    Engine::GameObject* full = FullImage();
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(full->ActiveSelf());
    std::set<std::string> tags;
    std::vector<AudioIdentifier> sounds;
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { sounds.push_back(id); });
    for (int placed = 1; placed <= c.pieces; ++placed) {
        // Cleared for each piece, so after the loop the list holds only what sounded from the last
        // placement on. That is what the count of GettingBigger looks at.
        sounds.clear();
        Piece* piece = CurrentPiece();
        ASSERT_NE(piece, nullptr) << "piece " << placed;
        // Tags stand for pieces here: insert gives false for a tag already seen, which means a
        // template was offered a second time.
        EXPECT_TRUE(tags.insert(piece->GetGameObject().Tag()).second) << "a piece came twice";
        const Engine::Vec3 spot = piece->StartPosition;
        Engine::GameObject* slot = PlaceOf(piece->GetGameObject());
        ASSERT_NE(slot, nullptr);
        // Copied before the drop, because placing the piece destroys the slot.
        const Engine::Vec3 at = slot->GetTransform().Position();
        ASSERT_TRUE(PlaceCurrent(piece));
        EXPECT_TRUE(piece->OnGoal);
        EXPECT_TRUE(Near(piece->GetTransform().Position(), at)) << "not on its slot";
        EXPECT_FLOAT_EQ(piece->GetTransform().Position().z, spot.z);
        const int left = c.pieces - placed;
        // The placed piece has left the list and its successor has joined it in the same frame.
        // With 9 pieces and 3 spots the size stays 3 up to the sixth placement (left = 3), then
        // falls to 2, 1 and 0.
        EXPECT_EQ(static_cast<int>(puzzle->CurrentPuzzleParts().size()), std::min(left, c.spots));
        if (placed < c.pieces) {
            EXPECT_FALSE(full->ActiveSelf());
            // Only while enough pieces remain can the freed spot be filled again. With 9 pieces
            // and 3 spots that holds through placement 6; from placement 7 on, all the pieces not
            // yet placed are already on the board.
            if (left >= c.spots) {
                // The spot the piece left has a new one.
                world->Tick();
                bool refilled = false;
                for (Piece* p : Pieces())
                    refilled = refilled || Near(p->GetTransform().Position(), spot);
                EXPECT_TRUE(refilled) << "spot not refilled after piece " << placed;
            }
        }
    }
    // The drop's frame: the whole picture shows and every piece is hidden at once.
    EXPECT_TRUE(full->ActiveSelf());
    EXPECT_TRUE(puzzle->Ending());
    EXPECT_TRUE(Pieces().empty());
    for (Piece* p : world->FindObjectsOfType<Piece>())
        EXPECT_FALSE(p->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(puzzle->PlayCinematic(), c.zoom);
    // The picture grows with its sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), AudioIdentifier::GettingBigger), c.zoom ? 1 : 0);
    Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
    int waited = 0;
    if (c.zoom) {
        // The limit of 30 seconds' worth of frames turns a zoom that does not finish into a failed
        // test instead of an endless loop.
        for (; puzzle->PlayCinematic() && waited < 30 * kFps; ++waited)
            world->Tick();
        ASSERT_FALSE(puzzle->PlayCinematic()) << "the zoom never ended";
        const Engine::Vec3 scale = full->GetTransform().LocalScale();
        EXPECT_GE(scale.x, 1.25f);
        // Growth goes in whole frames, so the scale may pass 1.25 by up to one step. At 0.25 a
        // second and 30 frames a second a step is about 0.0083, which puts the upper bound near
        // 1.2584.
        EXPECT_LT(scale.x, 1.25f + 0.25f / kFps + 1e-4f);
        // The same distance as PuzzleController::PositionTolerance: the zoom is done when close to
        // its end place, not exactly on it.
        EXPECT_LE(Engine::Vec3::Distance(full->GetTransform().Position(), {0, 0, 0.2f}), 0.05f);
    }
    // 2.5 s are 75 frames. The loop checks the first 73, and the three frames after it reach 76,
    // so the win has to be stored in frames 74 to 76. The margin absorbs a frame of difference in
    // when the wait starts.
    for (int i = 1; i < static_cast<int>(2.5f * kFps) - 1; ++i) {
        world->Tick();
        ASSERT_EQ(Successes(c.game), 0) << "stored too early, frame " << i;
    }
    world->RunFrames(3);
    EXPECT_EQ(Successes(c.game), 1);
    // Four more seconds show that the end routine stores one win and does not run again.
    world->RunFrames(4 * kFps);
    EXPECT_EQ(Successes(c.game), 1);
}

// The game's name becomes the test's suffix, so a single puzzle can be picked with a filter.
// GoogleTest wants these suffixes unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, EachPuzzle, ::testing::ValuesIn(kPuzzles),
                         [](const auto& param) { return std::string(param.param.game); });

// On another piece's slot or off the window a piece goes back to its spot with the wrong-answer sound, and
// the next hint starts from that very piece.
TEST_F(PuzzleWorld, AWrongDropGoesBackAndTheNextHintStartsFromThatPiece) {
    Open("PuzzleSea");
    ASSERT_NE(WaitForPiece(), nullptr);
    const std::vector<Piece*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    Piece* piece = pieces.back();
    const Engine::Vec3 start = piece->GetTransform().Position();
    Engine::GameObject* other = OtherPlace(piece->GetGameObject());
    ASSERT_NE(other, nullptr);
    std::vector<AudioIdentifier> sounds;
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { sounds.push_back(id); });
    // Both attempts use the same piece, and the second starts its drag at `start` again. It
    // therefore depends on the first having brought the piece back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "another slot" : "off the window");
        if (attempt == 0)
            Drag(start, other->GetTransform().Position());
        else
            DragScreen(ToScreen(start), {static_cast<float>(kWidth) + 60, -40});
        EXPECT_TRUE(Near(piece->GetTransform().Position(), start));
        EXPECT_FALSE(piece->OnGoal);
        ASSERT_FALSE(sounds.empty());
        // Only the last sound is compared, since the drag may have added others before it. The
        // list is not cleared between attempts.
        EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
        EXPECT_EQ(Puzzle()->CurrentPuzzleParts().size(), 3u);
        // The hint comes 2 s later, from this piece.
        auto* hint = Hint();
        ASSERT_NE(hint, nullptr);
        // The 2 s of the hint's timer and two frames of margin. The position is then compared
        // within 0.2 rather than the usual 0.01, as the hint need not stand exactly on the piece.
        world->RunFrames(2 * kFps + 2);
        EXPECT_FALSE(hint->TimerIsRunning());
        EXPECT_TRUE(Near(hint->GetTransform().Position(), start, 0.2f))
            << "hint at " << hint->GetTransform().Position().x << ", " << hint->GetTransform().Position().y;
    }
    Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
    EXPECT_EQ(Successes("PuzzleSea"), 0);
}

// Three fingers drop three pieces on their slots in one frame: three new pieces, one on each spot.
TEST_F(PuzzleWorld, ThreeFingersDroppingInOneFrameRefillEachSpotOnce) {
    Open("PuzzleWreck");
    ASSERT_NE(WaitForPiece(), nullptr);
    std::vector<Piece*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    // Screen points of all three drags are taken before any drop, while the slots still exist.
    std::vector<Engine::Vec2> from, to;
    for (Piece* p : pieces) {
        from.push_back(ToScreen(p->GetTransform().Position()));
        to.push_back(ToScreen(PlaceOf(p->GetGameObject())->GetTransform().Position()));
    }
    // The three events are given first and one Tick follows, so they fall in the same frame. The
    // finger number f keeps the drags apart, and from[f] and to[f] belong to the same piece.
    for (int f = 0; f < 3; ++f)
        Pointer(Engine::PointerPhase::Began, from[f], f, false);
    world->Tick();
    for (int step = 1; step <= 6; ++step) {
        // Goes from 1/6 to 1, so the sixth move already has each finger on its slot before the
        // release.
        const float k = step / 6.0f;
        for (int f = 0; f < 3; ++f)
            Pointer(Engine::PointerPhase::Moved, from[f] + (to[f] - from[f]) * k, f, false);
        world->Tick();
    }
    for (int f = 0; f < 3; ++f)
        Pointer(Engine::PointerPhase::Ended, to[f], f, false);
    world->Tick();
    for (Piece* p : pieces)
        EXPECT_TRUE(p->OnGoal);
    world->Tick();
    EXPECT_EQ(Puzzle()->CurrentPuzzleParts().size(), 3u);
    // Nine pieces less the three offered at the start and the three that replaced them leave
    // three. A drop counted twice would leave fewer.
    EXPECT_EQ(Puzzle()->PuzzlePartsLeft().size(), 3u);
    // Each index exactly once: no spot was refilled twice and none was left out.
    EXPECT_EQ(Filled(), (std::multiset<size_t>{0, 1, 2}));
}

// A placed piece picked again neither moves, sounds nor counts; back during the zoom or the wait counts
// nothing, then or later.
TEST_F(PuzzleWorld, APlacedPieceStaysSilentAndBackDuringTheZoomOrWaitCountsNothing) {
    for (const bool duringZoom : {true, false}) {
        SCOPED_TRACE(duringZoom ? "during the zoom" : "during the wait");
        Open("PuzzleAtlantid");
        ASSERT_NE(WaitForPiece(), nullptr);
        Piece* first = CurrentPiece();
        ASSERT_TRUE(PlaceCurrent());
        const Engine::Vec3 at = first->GetTransform().Position();
        // Recording starts after the placement, so the sound of the placement itself is not in the
        // list and anything found there comes from the second drag.
        std::vector<AudioIdentifier> sounds;
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [&](AudioIdentifier id, bool) { sounds.push_back(id); });
        // Another placement would draw a new piece from this list, so an unchanged size shows the
        // second drag was not counted.
        const size_t left = Puzzle()->PuzzlePartsLeft().size();
        Drag(at, {4, -3, 0});
        EXPECT_TRUE(Near(first->GetTransform().Position(), at));
        EXPECT_TRUE(sounds.empty());
        EXPECT_EQ(Puzzle()->PuzzlePartsLeft().size(), left);
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        // Places the other eight pieces. The loop ends when the last placement hides the pieces
        // and none is current.
        while (CurrentPiece())
            ASSERT_TRUE(PlaceCurrent());
        ASSERT_TRUE(Puzzle()->PlayCinematic());
        if (!duringZoom) {
            // For the wait case the zoom runs to its end and one second of the 2.5 s pause passes,
            // so the scene is left with the end routine still pending.
            while (Puzzle()->PlayCinematic())
                world->Tick();
            world->RunFrames(kFps);
        }
        Quillfin::UI::UIController::Instance()->LoadScene("PuzzleMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "PuzzleMenu"));
        // In the wait case 1.5 s of the pause were left, so five seconds in the menu would be
        // enough for a routine that outlived its scene to store the win.
        world->RunFrames(5 * kFps);
        EXPECT_EQ(Successes("PuzzleAtlantid"), 0);
    }
}

// More spots than pieces: the spots beyond the pieces stay empty, and the pieces there are still end the
// game.
TEST_F(PuzzleWorld, SpotsBeyondThePiecesStayEmpty) {
    Quillfin::UI::UIController::Instance()->LoadScene("PuzzleSun", false);
    // A single frame after the switch, so that the controller exists but has not yet filled its
    // spots. The templates can only be replaced before that; if the pieces are already out, the
    // test is skipped.
    world->Tick();
    PuzzleController* puzzle = Puzzle();
    ASSERT_NE(puzzle, nullptr);
    if (!puzzle->CurrentPuzzleParts().empty()) GTEST_SKIP() << "start-up ran with the switch";
    nlohmann::json fields = Engine::FieldsToJson(*puzzle);
    // Braces around one value make a JSON array of one element, so the puzzle is left with its
    // first template. The key for the spots is not in the object handed back.
    fields = {{"_puzzleTemplates", {fields["_puzzleTemplates"][0]}}};
    ASSERT_TRUE(Engine::FieldsFromJson(*puzzle, fields, *world).empty());
    world->Tick();
    ASSERT_NE(WaitForPiece(), nullptr);
    // PuzzleSun has two spots and now one piece, so one spot stays empty. Placing that piece must
    // end the game at once.
    EXPECT_EQ(puzzle->CurrentPuzzleParts().size(), 1u);
    EXPECT_EQ(Pieces().size(), 1u);
    ASSERT_TRUE(PlaceCurrent());
    EXPECT_TRUE(puzzle->Ending());
    // PuzzleSun has no zoom, so 3 s cover the whole pause of 2.5 s.
    world->RunFrames(3 * kFps);
    EXPECT_EQ(Successes("PuzzleSun"), 1);
}

// --- make a friend
// ------------------------------------------------------------------------------------------
struct FigureCase {
    const char* game;
    // Outlines to fill in each step, which is also the number of parts shown with it: {1, 2, 1, 2}
    // means four steps and six parts.
    std::vector<int> partsPerStep;
};
const FigureCase kFigures[] = {
    {"MakeSelka", {1, 2, 1, 2}}, {"MakeLunea", {1, 1, 1}},      {"MakeQuivelle", {1, 2, 1}},
    {"MakeVantuko", {1, 2, 2}},  {"MakeATurtle", {1, 2, 1, 1}}, {"MakeABoat", {1, 2, 2}},
    {"MakeASnowman", {3, 2, 2}},
};
void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.game;
}

class FigureWorld : public PuzzlesWorld {
protected:
    MakeSomethingController* Maker() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<MakeSomethingController>();
    }
    // Outlines are the children of the step's shadow, and a filled one is no longer among them, so
    // the count falls with each part placed. It is 0 when no step is shown.
    int EmptyOutlines() {
        const auto* step = Maker()->CurrentStep();
        if (!step || !step->Shadow) return 0;
        return step->Shadow.Get()->GetTransform().ChildCount();
    }
};

class EachFigure : public FigureWorld, public ::testing::WithParamInterface<FigureCase> {};

// The first step 0.75 s after start-up; a part on a step's last outline shows the next step in that frame;
// after the last, the frame leaves, the figure waves and the game ends 4 s later.
TEST_P(EachFigure, EveryStepComesWhenTheLastOutlineIsFilledAndTheFigureWavesAtTheEnd) {
    const FigureCase& c = GetParam();
    Open(c.game);
    MakeSomethingController* maker = Maker();
    ASSERT_NE(maker, nullptr);
    // 0.75 s at 30 frames a second are 22.5 frames, cut to 22 by the cast, so the 21 frames before
    // that must show no part.
    for (int frame = 1; frame < static_cast<int>(MakeSomethingController::FirstStepWaiting * kFps); ++frame) {
        world->Tick();
        ASSERT_EQ(CurrentPiece(), nullptr) << "frame " << frame;
    }
    ASSERT_NE(WaitForPiece(), nullptr);
    for (size_t s = 0; s < c.partsPerStep.size(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s + 1));
        ASSERT_NE(maker->CurrentStep(), nullptr);
        EXPECT_EQ(EmptyOutlines(), c.partsPerStep[s]);
        EXPECT_EQ(static_cast<int>(Pieces().size()), c.partsPerStep[s]);
        for (int p = 0; p < c.partsPerStep[s]; ++p) {
            Piece* part = CurrentPiece();
            ASSERT_NE(part, nullptr);
            Engine::GameObject* outline = PlaceOf(part->GetGameObject());
            ASSERT_NE(outline, nullptr);
            const Engine::Vec3 at = outline->GetTransform().Position();
            // The part that ends the game is hidden with the others, so its resting place is not
            // compared.
            const bool last = s + 1 == c.partsPerStep.size() && p + 1 == c.partsPerStep[s];
            ASSERT_TRUE(PlaceCurrent(part));
            // The last part goes with every other at the end.
            if (!last) {
                EXPECT_TRUE(part->OnGoal);
                // Exact on all three axes: unlike a puzzle piece, a part takes over the outline's
                // depth as well.
                EXPECT_EQ(part->GetTransform().Position().x, at.x);
                EXPECT_EQ(part->GetTransform().Position().y, at.y);
                EXPECT_EQ(part->GetTransform().Position().z, at.z);
            }
            // Within a step the outlines go down one by one; on its last part the next step's
            // count must already show. For {1, 2, 1, 2}, the first part of step 2 leaves 2 - 0 - 1
            // = 1 outline, and the second brings the 1 of step 3. The very last part takes neither
            // branch.
            if (p + 1 < c.partsPerStep[s]) {
                EXPECT_EQ(EmptyOutlines(), c.partsPerStep[s] - p - 1);
            } else if (s + 1 < c.partsPerStep.size()) {
                // In the drop's frame: the next step's outlines and parts are there.
                EXPECT_EQ(EmptyOutlines(), c.partsPerStep[s + 1]);
                EXPECT_EQ(static_cast<int>(Pieces().size()), c.partsPerStep[s + 1]);
            }
        }
    }
    EXPECT_TRUE(maker->Ending());
    const auto figure = world->FindObjectsOfType<Quillfin::Animation::GameCharacter>();
    ASSERT_FALSE(figure.empty());
    EXPECT_TRUE(figure.front()->GetGameObject().ActiveInHierarchy());
    auto* frame =
        Quillfin::Utils::ObjectsHelper::GetObject<Quillfin::Games::Commons::Frames::VerticalFrame>("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsLeaving());
    EXPECT_TRUE(Pieces().empty());
    // 4 s are 120 frames: the loop checks the first 118 and the three frames after it reach 121,
    // so the win must come in frames 119 to 121.
    for (int i = 1; i < 4 * kFps - 1; ++i) {
        world->Tick();
        ASSERT_EQ(Successes(c.game), 0) << "stored too early, frame " << i;
    }
    world->RunFrames(3);
    EXPECT_EQ(Successes(c.game), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, EachFigure, ::testing::ValuesIn(kFigures),
                         [](const auto& param) { return std::string(param.param.game); });

// Released far from its outline a part goes back where it was shown; placed, picked again it neither moves,
// sounds nor counts.
TEST_F(FigureWorld, APartReleasedFarGoesBackAndAPlacedPartStaysPut) {
    Open("MakeSelka");
    ASSERT_NE(WaitForPiece(), nullptr);
    Piece* body = CurrentPiece();
    const Engine::Vec3 start = body->GetTransform().Position();
    std::vector<AudioIdentifier> sounds;
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { sounds.push_back(id); });
    Drag(start, {-4.5f, -3.5f, 0});
    EXPECT_TRUE(Near(body->GetTransform().Position(), start));
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
    ASSERT_TRUE(PlaceCurrent(body));
    const Engine::Vec3 at = body->GetTransform().Position();
    // Read after the placement, because the first step of MakeSelka has one part and placing it
    // already moves the game on. From here the number must stay the same.
    const size_t stepsLeft = Maker()->StepsLeft().size();
    sounds.clear();
    Drag(at, {4, 3, 0});
    EXPECT_TRUE(Near(body->GetTransform().Position(), at));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(Maker()->StepsLeft().size(), stepsLeft);
    EXPECT_FALSE(Maker()->Ending());
    Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
}

// A step whose shadow has no outline is passed, not awaited for ever.
TEST_F(FigureWorld, AStepWithAnEmptyShadowIsPassed) {
    Quillfin::UI::UIController::Instance()->LoadScene("MakeATurtle", false);
    ASSERT_TRUE(GameTest::RunUntilScene(*world, "MakeATurtle"));
    MakeSomethingController* maker = Maker();
    ASSERT_NE(maker, nullptr);
    // Gives the controller a few frames to fill its list of steps. Five frames are well short of
    // the 0.75 s before the first step, so its shadow can still be emptied.
    for (int i = 0; i < 5 && maker->StepsLeft().empty(); ++i)
        world->Tick();
    ASSERT_EQ(maker->StepsLeft().size(), 4u);
    ASSERT_EQ(maker->CurrentStep(), nullptr);
    // The first step's outlines taken away before it is shown.
    Engine::GameObject* shadow = maker->StepsLeft().front().Shadow.Get();
    ASSERT_NE(shadow, nullptr);
    // Each outline is detached as well as switched off: switching it off alone would leave it a
    // child, and this loop would not end. Once detached and inactive it is no longer part of the
    // step.
    while (shadow->GetTransform().ChildCount() > 0) {
        Engine::GameObject& outline = shadow->GetTransform().Children().front()->Owner();
        outline.GetTransform().SetParent(nullptr);
        outline.SetActive(false);
    }
    ASSERT_NE(WaitForPiece(), nullptr) << "the game waits on an empty shadow";
    ASSERT_NE(maker->CurrentStep(), nullptr);
    // Four steps less the one passed over. The step being shown still counts as left, and its two
    // outlines are those of the second step of MakeATurtle.
    EXPECT_EQ(maker->StepsLeft().size(), 3u);
    EXPECT_EQ(EmptyOutlines(), 2);
}

// The scene check names a step the game would stop at and count as a win, and pieces no slot takes.
TEST(PuzzlesSceneCheck, ReportsStepsWithoutShadowOrPartsAndPiecesNoSlotTakes) {
    // Each case is a small scene and the exact messages it must give; an empty list means the
    // scene passes. An absent Shadow and a null Part are both tried, as the check treats them
    // alike.
    const struct {
        const char* name;
        const char* scene;
        std::vector<std::string> expected;
    } cases[] = {
        {"whole",
         R"({"objects":[{"id":"g","components":[{"type":"MakeSomethingController","fields":{"_steps":[
            {"Shadow":"s","Part":"p"}]}}]},{"id":"s"},{"id":"p"}]})",
         {}},
        {"step without shadow",
         R"({"objects":[{"id":"g","components":[{"type":"MakeSomethingController","fields":{"_steps":[
            {"Shadow":"s","Part":"p"},{"Part":"p"},{"Shadow":"s","Part":null}]}}]},{"id":"s"},{"id":"p"}]})",
         {"step 2 has no Shadow: the game would stop there and count a win",
          "step 3 has no Part: the game would stop there and count a win"}},
        {"puzzle whole",
         R"({"objects":[{"id":"g","components":[{"type":"PuzzleController","fields":{"_puzzleTemplates":["a","b"],
            "_puzzlePartsPositions":[[0,0,0],[1,0,0]]}}]},{"id":"a","tag":"P1"},{"id":"b","tag":"P2"},
            {"id":"sa","tag":"P1"},{"id":"sb","tag":"P2"}]})",
         {}},
        {"puzzle faults",
         R"({"objects":[{"id":"g","components":[{"type":"PuzzleController","fields":{"_puzzleTemplates":["a",null],
            "_puzzlePartsPositions":[[0,0,0],[1,0,0],[2,0,0]]}}]},{"id":"a","name":"A","tag":"P1"}]})",
         {"3 waiting spots for 2 pieces: some spots stay empty", "piece A[a] has tag P1 that no slot carries",
          "entry 1 is empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::AssetProblems problems;
        Quillfin::Games::Puzzles::CheckPuzzlesSceneFile("scenes/X.json", nlohmann::json::parse(c.scene),
                                                        problems);
        // Asserted rather than expected, since the loop below uses the same index for both lists.
        ASSERT_EQ(problems.size(), c.expected.size());
        // The order counts too: for a puzzle the number of spots is reported first, then the
        // templates by index.
        for (size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].what, c.expected[i]);
    }
}

}  // namespace
}  // namespace PuzzlesTest
