// The couples, memory, follow-the-card and sea-shell scenes as the game runs them: what they lay, their
// faces, and their layout on screens from 4:3 to 21:9, clear of the corner buttons, the shuffle included.
#include <map>
#include <set>

#include "game/games/cards/FindCouplesController.h"
#include "game/games/cards/FollowTheCardController.h"
#include "game/games/cards/PickUpTheSeaShellsController.h"
#include "game/games/commons/cards/tests/CardScenesWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace CardsTest {
namespace {

namespace Cards = Quillfin::Games::TheRightPicture::Cards;
namespace Shells = Quillfin::Games::TheRightPicture::PickUpTheSeaShells;

// Only the card's direct children are searched, and the first one named "Front" decides. A card
// with no such child counts as face down.
bool FaceUp(const Cards::Card& card) {
    for (Engine::Transform* child : card.GetTransform().Children())
        if (child->Owner().Name() == "Front") return child->Owner().ActiveSelf();
    return false;
}

using PairsScenes = CardScenesWorld;

// Runs the four games one after another in a single opened world, going back to the menu between
// them. SCOPED_TRACE names the game in any failure, since the same assertions serve all four rows.
TEST_F(PairsScenes, TheCouplesAndMemoryScenesLayEveryPlaceWithSixOrTwelveAnimalsInCouples) {
    Open(1920);
    const struct {
        const char* game;
        size_t cards;
        bool faceUp;
    } cases[] = {{"FindCouples6", 6, true},
                 {"FindCouples12", 12, true},
                 {"Memory6", 6, false},
                 {"Memory12", 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        OpenGame(c.game);
        auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Cards::FindCouplesController>();
        ASSERT_NE(game, nullptr);
        // Waits at most 8 * kFps ticks and stops as soon as the controller reports itself
        // initialized. The assertion after the loop tells a timeout from a normal exit.
        for (int i = 0; i < 8 * kFps && !game->IsInitialized(); ++i)
            world->Tick();
        ASSERT_TRUE(game->IsInitialized());
        world->RunFrames(kFps);
        ASSERT_EQ(game->CardsLeft().size(), c.cards);
        // Picture names are grouped by card tag. A set keeps one copy of equal names, so two cards
        // of a couple showing the same picture leave one entry, while differing pictures leave
        // two.
        std::map<std::string, std::set<std::string>> pictures;
        for (const auto& card : game->CardsLeft()) {
            EXPECT_EQ(FaceUp(*card), c.faceUp);
            pictures[card->GetGameObject().Tag()].insert(Picture(*card));
        }
        EXPECT_EQ(pictures.size(), c.cards / 2);
        // Tags must run from Tag1 without a gap: 12 cards need Tag1 to Tag6. Indexing the map with
        // a tag no card carries creates an empty set, whose size 0 fails the assertion.
        for (int k = 1; k <= static_cast<int>(c.cards / 2); ++k) {
            const std::string tag = "Tag" + std::to_string(k);
            ASSERT_EQ(pictures[tag].size(), 1u) << tag << ": one picture a couple";
        }
        BackToMenu();
    }
}

// The parameter is the value handed to Open, as 1920 is in the test above, so the whole layout
// test is repeated for each screen.
class PairsLayout : public CardScenesWorld, public ::testing::WithParamInterface<int> {
protected:
    // A card's box, from the template's 2.2 x 2.9 at the card's own scale.
    static std::pair<std::string, Engine::Rect> CardBox(const Cards::Card& c, Engine::Vec3 at) {
        // OnScreen takes half sizes, so a card at scale 1 passes 1.1 and 1.45, and one at scale
        // 0.5 passes 0.55 and 0.725. The position is a separate argument so that a card can be
        // boxed where it does not stand at the moment.
        const Engine::Vec3 s = c.GetTransform().LocalScale();
        return {c.GetGameObject().Name(), OnScreen(at, 1.1f * s.x, 1.45f * s.y)};
    }
    std::pair<std::string, Engine::Rect> Named(const char* name, float halfW, float halfH) {
        Engine::GameObject* o = world->Find(name);
        // A missing object is recorded as a failure and yields an empty box instead of a null
        // dereference. ASSERT_NE cannot be used here, because it returns from the function without
        // a value.
        EXPECT_NE(o, nullptr) << name;
        return {name, o ? OnScreen(o->GetTransform().Position(), halfW, halfH) : Engine::Rect{}};
    }
};

TEST_P(PairsLayout, CardsShellsMermaidBubbleAndBasketAreWholeAndClearOfTheCornerButtons) {
    Open(GetParam());
    for (const char* game : {"FindCouples6", "FindCouples12", "Memory6", "Memory12"}) {
        SCOPED_TRACE(game);
        OpenGame(game);
        world->RunFrames(7 * kFps);
        std::vector<std::pair<std::string, Engine::Rect>> boxes;
        for (Cards::Card* c : world->FindObjectsOfType<Cards::Card>())
            boxes.push_back(CardBox(*c, c->GetTransform().Position()));
        // Six is the smallest layout among these games, so one lower bound serves them all.
        ASSERT_GE(boxes.size(), 6u);
        ExpectWholeAndClear(boxes);
        BackToMenu();
    }
    {
        SCOPED_TRACE("FollowTheCard");
        OpenGame("FollowTheCard");
        world->RunFrames(kFps);
        std::vector<std::pair<std::string, Engine::Rect>> boxes{Named("Mermaid", 1.2f, 1.85f),
                                                                Named("Bubble", 1.7f, 1.4f)};
        // Every place a card goes through in the shuffle: its row, risen, and a swap's height above and
        // below.
        const auto cards = world->FindObjectsOfType<Cards::Card>();
        ASSERT_EQ(cards.size(), 3u);
        using Follow = Cards::FollowTheCardController;
        for (Cards::Card* c : cards) {
            const Engine::Vec3 p = c->GetTransform().Position();
            // The shuffle is not played: its heights are worked out from the controller's own
            // constants, so changing those changes what is checked. Three cards at four heights
            // give 12 boxes, 14 with the mermaid and the bubble.
            for (float dy :
                 {0.0f, Follow::YInitialTranslation, Follow::YInitialTranslation + Follow::YTranslation,
                  Follow::YInitialTranslation - Follow::YTranslation})
                boxes.push_back(CardBox(*c, p + Engine::Vec3{0, dy, 0}));
        }
        ExpectWholeAndClear(boxes);
        BackToMenu();
    }
    {
        SCOPED_TRACE("PickUpTheSeaShells");
        OpenGame("PickUpTheSeaShells");
        world->RunFrames(2 * kFps);
        std::vector<std::pair<std::string, Engine::Rect>> boxes{
            Named("Mermaid", 1.2f, 1.85f), Named("Bubble", 1.7f, 1.4f), Named("Basket", 1.5f, 1.0f)};
        const auto shells = world->FindObjectsOfType<Shells::Shell>();
        ASSERT_EQ(shells.size(), 4u);
        // Shells get a fixed 2 x 2 box whatever their scale, unlike the cards, whose box follows
        // it.
        for (Shells::Shell* s : shells)
            boxes.push_back({"Shell", OnScreen(s->GetTransform().Position(), 1.0f, 1.0f)});
        ExpectWholeAndClear(boxes);
        BackToMenu();
    }
}

// The parameter itself becomes the test's suffix, so 1920 ends the name in "/1920". GoogleTest
// needs these suffixes to be unique, so a width may appear only once in kScreens.
INSTANTIATE_TEST_SUITE_P(Screens, PairsLayout, kScreens,
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace CardsTest
