// "ThrowOutTheTrash" as a child plays it: as many pieces as points and pictures allow, nothing to pick up
// during the opening, the bin swelling and shrinking with the pieces over it, the end once.
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/FieldsJson.h"
#include "game/games/green/ThrowOutTheTrashController.h"
#include "game/games/green/Trash.h"
#include "game/games/green/TrashCan.h"
#include "game/games/green/tests/GreenWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace GreenTest {
namespace {

namespace Bin = Quillfin::Games::Green::ThrowOutTheTrash;
using Engine::PointerPhase;
using Engine::Vec3;

class TrashWorld : public GreenWorld {
protected:
    TrashWorld() : GreenWorld(false) {}

    Bin::ThrowOutTheTrashController* Game() {
        return Quillfin::Utils::ObjectsHelper::GetGameController<Bin::ThrowOutTheTrashController>();
    }
    Bin::TrashCan* Can() { return world->FindObjectOfType<Bin::TrashCan>(); }
    // Gives an empty string when the bin or its animator is missing, so a comparison with a state
    // name fails as an ordinary expectation instead of dereferencing null.
    std::string CanState() {
        auto* a = Can() ? Can()->GetComponent<Engine::Animator>() : nullptr;
        return a ? a->CurrentStateName() : "";
    }
    // The raw pointers hold only as long as the pieces live. Tests ask again after a drop, because
    // a piece thrown in leaves TrashLeft() or its reference goes null, and both are left out here.
    std::vector<Bin::Trash*> Pieces() {
        std::vector<Bin::Trash*> out;
        for (const auto& t : Game()->TrashLeft())
            if (t) out.push_back(t.Get());
        return out;
    }
    void OpenAndWaitForTheOpening() {
        OpenGame("ThrowOutTheTrash");
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Game()->Ready(); }, 10));
        // The bin has popped in.
        ASSERT_TRUE(RunUntil([&] { return CanState() == "Idle"; }, 2));
    }
    // Finger `finger` takes the piece over the bin and holds it there a few frames.
    void HoldOverTheBin(Bin::Trash& piece, int finger = 0) {
        const Vec3 from = piece.GetTransform().Position();
        const Vec3 to = Can()->GetTransform().Position();
        Pointer(PointerPhase::Began, from, finger);
        // Six even steps, i / 6 = 1/6, 2/6 ... 1, so the last move lands on the bin's own
        // position. No Ended is sent: the finger stays down, and the caller decides where to let
        // go.
        for (int i = 1; i <= 6; ++i)
            Pointer(PointerPhase::Moved, Vec3::Lerp(from, to, i / 6.0f), finger);
        world->RunFrames(3);
    }
};

// The number of pieces is the smaller of the two lists: min(5 points, 3 pictures) = 3. The lists
// are set between the load and the first tick, so the pieces are laid from them and not from the
// scene's own values.
TEST_F(TrashWorld, FivePointsAndThreePicturesGiveThreePiecesOnTheFirstThreePoints) {
    ASSERT_TRUE(world->LoadSceneNow("ThrowOutTheTrash"));
    ASSERT_NE(Game(), nullptr);
    const nlohmann::json fields = {
        {"_positions", {{-4, 0, 0}, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
        {"_trashSprites", {"green/trash_bottle", "green/trash_can", "green/trash_boot"}}};
    ASSERT_TRUE(Engine::FieldsFromJson(*Game(), fields, *world).empty());
    world->Tick();
    const std::vector<Bin::Trash*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    std::set<std::string> pictures;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Points are used in list order: i = 0, 1, 2 gives x = -4, -2, 0. These values are exact
        // in a float, so plain equality holds, and the points at 2 and 4 stay empty.
        EXPECT_EQ(pieces[i]->GetTransform().Position().x, -4.0f + 2.0f * static_cast<float>(i));
        pictures.insert(pieces[i]->Picture()->Sprite().name);
        // The picture is tilted, the piece itself is not.
        EXPECT_EQ(pieces[i]->GetTransform().Rotation(), 0);
    }
    EXPECT_EQ(pictures.size(), 3u) << "no picture twice";
}

TEST_F(TrashWorld, NoPieceCanBePickedBeforeTheWholeOpeningHasRun) {
    OpenGame("ThrowOutTheTrash");
    ASSERT_NE(Game(), nullptr);
    world->Tick();
    int tries = 0;
    // Tries the drag again and again until Ready(), so every stage of the opening that the loop
    // meets is covered. The limit of 60 tries keeps a game that never gets ready from hanging the
    // test; the assertion after the loop then reports it.
    while (!Game()->Ready() && tries < 60) {
        for (Bin::Trash* piece : Pieces())
            EXPECT_FALSE(piece->DragEnabled());
        // In the first frames the pieces or the bin may not exist yet; such a pass just lets time
        // go on.
        if (!Pieces().empty() && Can()) {
            Bin::Trash* piece = Pieces().front();
            const Vec3 at = piece->GetTransform().Position();
            Pointer(PointerPhase::Began, at);
            Pointer(PointerPhase::Moved, at + Vec3{1.5f, 0.5f, 0});
            // The start position is read anew on each pass, so the check is about this one drag: a
            // move of 1.5 to the side must leave x exactly as it was.
            EXPECT_EQ(piece->GetTransform().Position().x, at.x) << "moved during the opening";
            Pointer(PointerPhase::Ended, at + Vec3{1.5f, 0.5f, 0});
        } else {
            world->Tick();
        }
        ++tries;
    }
    ASSERT_TRUE(Game()->Ready());
    // The scene's own lists give six pieces; the other tests count down from this number.
    EXPECT_EQ(Pieces().size(), 6u);
    for (Bin::Trash* piece : Pieces())
        EXPECT_TRUE(piece->DragEnabled());
}

TEST_F(TrashWorld, APieceDraggedOffTheBinShrinksItAndDroppedElsewhereGoesBack) {
    OpenAndWaitForTheOpening();
    Bin::Trash* piece = Pieces().front();
    const Vec3 start = piece->GetTransform().Position();
    HoldOverTheBin(*piece);
    EXPECT_EQ(piece->Can(), Can());
    EXPECT_EQ(CanState(), "Big");
    // A point clear of the bin with the finger still down, so that losing the contact is seen
    // apart from the drop.
    Pointer(PointerPhase::Moved, {-1, 2.2f, 0});
    world->RunFrames(2);
    EXPECT_EQ(piece->Can(), nullptr);
    // Only "not Big" is asked here, because the shrinking may still be playing; the return to
    // "Idle" gets its own second at the end of the test.
    EXPECT_NE(CanState(), "Big");
    Pointer(PointerPhase::Ended, {-1, 2.2f, 0});
    // No frames are run between the release and this check, so the piece has to be back at its
    // start at once, not on its way there.
    EXPECT_EQ(piece->GetTransform().Position().x, start.x);
    EXPECT_EQ(piece->GetTransform().Position().y, start.y);
    EXPECT_EQ(Pieces().size(), 6u);
    ASSERT_TRUE(RunUntil([&] { return CanState() == "Idle"; }, 1));
}

TEST_F(TrashWorld, TwoPiecesDroppedInOneFrameBothCountAndTheEndRunsOnce) {
    OpenAndWaitForTheOpening();
    // Taken once, before either hold, so that both fingers work on two different pieces; a second
    // call to Pieces().front() would give the first piece again.
    std::vector<Bin::Trash*> pieces = Pieces();
    HoldOverTheBin(*pieces[0], 0);
    HoldOverTheBin(*pieces[1], 1);
    // The bin counts the pieces over it. With a plain yes or no, lifting one of two would shrink
    // it too early.
    EXPECT_EQ(Can()->PiecesOver(), 2);
    // The first lifted away: the bin stays swollen while the other is still over it.
    Pointer(PointerPhase::Moved, {-1, 2.2f, 0}, 0);
    world->RunFrames(2);
    EXPECT_EQ(CanState(), "Big");
    Pointer(PointerPhase::Moved, Can()->GetTransform().Position(), 0);
    world->RunFrames(3);
    // Fatal on purpose: the releases below say nothing about two drops in one frame unless both
    // pieces are over the bin again.
    ASSERT_EQ(Can()->PiecesOver(), 2);
    // Both releases are queued before the single Tick, so they reach the game in the same frame.
    // Each has to take out its own piece, 6 - 2 = 4, without the second being lost.
    Queue(PointerPhase::Ended, Can()->GetTransform().Position(), 0);
    Queue(PointerPhase::Ended, Can()->GetTransform().Position(), 1);
    world->Tick();
    EXPECT_EQ(Pieces().size(), 4u);
    world->RunFrames(2);
    // Thrown in and gone, their contacts ended: the bin shrinks back.
    EXPECT_EQ(Can()->PiecesOver(), 0);
    EXPECT_TRUE(RunUntil([&] { return CanState() == "Idle"; }, 1));
    // Throws in the remaining four with one finger. The front piece is asked for again on each
    // pass, as the one before it is gone after its release.
    while (!Pieces().empty()) {
        Bin::Trash* piece = Pieces().front();
        HoldOverTheBin(*piece);
        Pointer(PointerPhase::Ended, Can()->GetTransform().Position());
    }
    EXPECT_TRUE(Game()->Ending());
    // The two pauses are in seconds, so they are turned into frames with kFps; the 10 extra frames
    // absorb rounding and the frame in which the end is stored.
    world->RunFrames(static_cast<int>((Bin::ThrowOutTheTrashController::EndGameAnimation +
                                       Bin::ThrowOutTheTrashController::EndGameWaiting) *
                                      kFps) +
                     10);
    EXPECT_EQ(store->GetInt("ThrowOutTheTrash-successes", 0), 1);
    // Three more seconds in which a second run of the end would raise the stored count to 2.
    world->RunFrames(3 * kFps);
    EXPECT_EQ(store->GetInt("ThrowOutTheTrash-successes", 0), 1);
}

}  // namespace
}  // namespace GreenTest
