// The couples, memory, follow-the-card and sea-shell games in small scenes: what they lay, in which order
// the cards come, when touches count, how a couple or a shell is found, when the game ends, and odd play
// (many fingers, taps on turning cards and collected shells).
#include <algorithm>
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/scene/AssetProblem.h"
#include "game/games/cards/CardGamesRegistration.h"
#include "game/games/cards/FindCouplesController.h"
#include "game/games/cards/FollowTheCardController.h"
#include "game/games/cards/PickUpTheSeaShellsController.h"
#include "game/games/commons/SpriteChild.h"
#include "game/games/commons/cards/tests/CardsWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace CardsTest {
namespace {

namespace Shells = Quillfin::Games::TheRightPicture::PickUpTheSeaShells;

// The games with their end counted instead of stored (no profile in these scenes).
class CouplesGame : public Cards::FindCouplesController {
public:
    // Counts calls instead of keeping a flag, so a game that ended twice would show.
    int ends = 0;
    // Game time of the latest end; -1 until there is one.
    double endedAt = -1;

protected:
    // Does not call the base method, so its work is replaced entirely by the count and the time.
    void EndGame() override {
        ++ends;
        endedAt = GetWorld().GameTime();
    }
};
// Counts its ends in the same way. SetUp registers it under the type name that the scene text
// uses.
class FollowGame : public Cards::FollowTheCardController {
public:
    int ends = 0;

protected:
    void EndGame() override { ++ends; }
};
// Its count tells a game that was won from one that merely ran on, which matters for the scene
// without a bubble.
class ShellsGame : public Shells::PickUpTheSeaShellsController {
public:
    int ends = 0;

protected:
    void EndGame() override { ++ends; }
};

// Places in rows of six, 2 units apart; the second row above the first.
std::string Places(int count) {
    // Builds the JSON array for CardsPositions. Index 0 gives x = -5 and index 5 gives x = 5, both
    // at y = -2; index 6 starts again at x = -5 with y = 1.5. Zero gives "[]". Beyond twelve the
    // places would repeat, since index 12 equals index 6, so callers stay within twelve.
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ", ";
        out += "[" + std::to_string(-5 + 2 * (i % 6)) + ", " + std::to_string(i < 6 ? -2.0 : 1.5) + ", 0]";
    }
    return out + "]";
}

// The game scenes refer to this id in their _mermaidAnimator field, and the shell test reads the
// animator's state to see the cheering.
std::string Mermaid() {
    return Object("mermaid", "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"object\"}}");
}

// Fixture for the pair games: it registers the counting controllers, builds small scenes from JSON
// text and offers lookups by tag. Tests get raw card pointers from it, so they must not use them
// after opening another scene.
class PairsGames : public CardsWorld {
protected:
    // The types must be registered before a scene is loaded, since the scene text refers to them
    // by name. The base SetUp runs first because the registrations go into the registry of
    // CardsWorld.
    void SetUp() override {
        CardsWorld::SetUp();
        Cards::RegisterCardGames(*registry);
        registry->Register<CouplesGame>("CouplesGame");
        registry->Register<FollowGame>("FollowGame");
        registry->Register<ShellsGame>("ShellsGame");
    }
    // Lays couples from the given number of card data on the given number of places. The variant
    // names the kind of card in the template, "CoupleCard" for open pictures or "MemoryCard" for
    // hidden ones.
    CouplesGame* OpenCouples(int data, int places, const std::string& variant = "CoupleCard") {
        LoadObjects(Object("game",
                           "{\"type\": \"CouplesGame\", \"fields\": {\"CardsDataController\": \"data\", "
                           "\"CardTemplate\": \"card\", \"StaticHelp\": \"hint\", \"CardsPositions\": " +
                               Places(places) + "}}",
                           "\"tag\": \"GameController\"") +
                    ",\n" + CardsData(data) + ",\n" + CardTemplate("card", variant) + ",\n" +
                    Object("hint", "{\"type\": \"StaticHelp\"}"));
        // One frame lets the controller lay its cards, so callers can read CardsLeft as soon as
        // this returns.
        world->Tick();
        return Quillfin::Utils::ObjectsHelper::GetGameController<CouplesGame>();
    }
    // A snapshot in raw pointers, skipping empty handles. Turned couples leave CardsLeft but stay
    // in a list taken earlier, which is how tests can still ask them IsTurned.
    std::vector<Cards::Card*> CardsOf(CouplesGame* game) {
        std::vector<Cards::Card*> out;
        for (const auto& c : game->CardsLeft())
            if (c) out.push_back(c.Get());
        return out;
    }
    // Ticks until the game accepts touches, or until the time is up, so a game that never opens
    // fails the caller's ASSERT instead of hanging. It returns at once if the game is already
    // open.
    template <class Game>
    bool UntilInitialized(Game* game, double seconds = 10) {
        for (int i = 0; i < seconds * kFps && !game->IsInitialized(); ++i)
            world->Tick();
        return game->IsInitialized();
    }
    static Engine::Animator* AnimatorOf(const Cards::Card* card) {
        return card->GetGameObject().GetComponent<Engine::Animator>();
    }
    // The two cards of a couple carry the same tag, so the twin is the other card with that tag.
    // Returns null if the list does not hold it.
    static Cards::Card* Twin(const std::vector<Cards::Card*>& cards, const Cards::Card* of) {
        for (Cards::Card* c : cards)
            if (c != of && c->GetGameObject().Tag() == of->GetGameObject().Tag()) return c;
        return nullptr;
    }
    // Returns the first card with a different tag, or null when the list holds one couple only.
    static Cards::Card* OtherCouple(const std::vector<Cards::Card*>& cards, const Cards::Card* than) {
        for (Cards::Card* c : cards)
            if (c->GetGameObject().Tag() != than->GetGameObject().Tag()) return c;
        return nullptr;
    }
};

// --- couples -------------------------------------------------------------------------------------------

TEST_F(PairsGames, EachPictureIsLaidTwiceTaggedByItsCoupleAndOddOrMissingPlacesStayEmpty) {
    // The expected number is the smaller of the data count and half the places, rounded down. Ten
    // data on 7 places give min(10, 3) = 3 couples, with the seventh place empty; 3 data on 12
    // places give 3 couples, with six places empty.
    const struct {
        int data, places, couples;
    } cases[] = {{10, 12, 6}, {6, 12, 6}, {3, 12, 3}, {10, 6, 3}, {10, 7, 3}, {0, 6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.data) + " data on " + std::to_string(c.places) + " places");
        CouplesGame* game = OpenCouples(c.data, c.places);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->ChosenCards().size(), static_cast<size_t>(c.couples));
        const auto cards = CardsOf(game);
        ASSERT_EQ(cards.size(), static_cast<size_t>(2 * c.couples));
        std::map<std::string, int> byTag;
        std::set<std::pair<float, float>> places;
        std::set<std::string> ids;
        for (Cards::Card* card : cards) {
            ++byTag[card->GetGameObject().Tag()];
            // Cards sharing a place would collapse into one entry, so the set is as large as the
            // card list only if each card has its own.
            places.insert({card->GetTransform().Position().x, card->GetTransform().Position().y});
        }
        for (const Cards::CardData& d : game->ChosenCards())
            ids.insert(d.Id);
        EXPECT_EQ(ids.size(), static_cast<size_t>(c.couples)) << "no picture chosen twice";
        EXPECT_EQ(places.size(), cards.size()) << "one card a place";
        std::map<std::string, int> expected;
        // Tags are numbered from 1: three couples must give Tag1, Tag2 and Tag3 twice each.
        // Comparing whole maps also catches a stray tag or a third card. With no couples both maps
        // are empty.
        for (int k = 1; k <= c.couples; ++k)
            expected["Tag" + std::to_string(k)] = 2;
        EXPECT_EQ(byTag, expected);
    }
}

TEST_F(PairsGames, CardsComeInBottomRowFirstLeftToRightThenShowTogetherAndOpenForTouches) {
    CouplesGame* game = OpenCouples(10, 12);
    const double start = world->GameTime();
    const auto cards = CardsOf(game);
    ASSERT_EQ(cards.size(), 12u);
    std::map<const Cards::Card*, double> came, shown;
    // Six seconds cover the whole opening: the last of twelve cards starts 11 x 0.2 = 2.2 s after
    // the first, the faces show 1.5 s later and touches count 0.75 s after that, about 4.45 s in
    // all.
    for (int i = 0; i < 6 * kFps; ++i) {
        for (const Cards::Card* c : cards) {
            Engine::Animator* a = AnimatorOf(c);
            // The count check keeps the first frame in which the state is seen; without it later
            // frames would overwrite the entrance time.
            if (a->IsInState("Initialize") && !came.count(c)) came[c] = world->GameTime() - start;
            if (a->IsInState("Show") && !shown.count(c)) shown[c] = world->GameTime() - start;
        }
        world->Tick();
    }
    ASSERT_EQ(came.size(), 12u);
    std::vector<const Cards::Card*> order(cards.begin(), cards.end());
    // Entrances are 0.2 s apart, so the times differ and the sort gives back the real order.
    std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return came[a] < came[b]; });
    for (size_t i = 0; i < order.size(); ++i) {
        const Engine::Vec3 p = order[i]->GetTransform().Position();
        // For i = 7 the card must stand in the upper row, y = 1.5, at x = -5 + 2 x 1 = -3.
        EXPECT_FLOAT_EQ(p.y, i < 6 ? -2.0f : 1.5f) << i;
        EXPECT_FLOAT_EQ(p.x, -5.0f + 2.0f * static_cast<float>(i % 6)) << i;
        // Card 7 is due 1.4 s after card 0. States are sampled once a frame, hence the tolerance
        // of one and a half frames.
        EXPECT_NEAR(came[order[i]] - came[order[0]], 0.2 * static_cast<double>(i), 1.5 / kFps) << i;
    }
    // Phase 2 for all at once, 1.5 s after the last entrance; touches 0.75 s later.
    ASSERT_EQ(shown.size(), 12u);
    for (const auto& [card, at] : shown)
        EXPECT_NEAR(at - came[order.back()], 1.5, 1.5 / kFps);
    EXPECT_TRUE(game->IsInitialized());
}

TEST_F(PairsGames, ACoupleTurnsWithOneSoundAndTheGameEndsOneAndAHalfSecondsAfterTheLast) {
    CouplesGame* game = OpenCouples(10, 6);
    auto cards = CardsOf(game);
    ASSERT_EQ(cards.size(), 6u);
    // Touches while the cards come in do nothing.
    Tap(*cards[0]);
    Tap(*Twin(cards, cards[0]));
    EXPECT_FALSE(cards[0]->IsTurned());
    EXPECT_EQ(Count(AudioIdentifier::BubbleTouch), 0);
    ASSERT_TRUE(UntilInitialized(game));
    double lastCouple = 0;
    // Each pass turns one couple, and the card list is read afresh because turned cards leave
    // CardsLeft.
    while (!game->CardsLeft().empty()) {
        cards = CardsOf(game);
        Cards::Card* a = cards[0];
        Cards::Card* b = Twin(cards, a);
        ASSERT_NE(b, nullptr);
        // The baseline for this couple, since the count runs on through the whole test.
        const int turns = Count(AudioIdentifier::GettingBigger);
        Tap(*a);
        EXPECT_TRUE(AnimatorOf(a)->GetBool("Select"));
        // The same card again: only the touch sound, it stays selected.
        Tap(*a);
        // A second touch neither deselects the card nor pairs it with itself.
        EXPECT_EQ(game->SelectedCard(), a);
        Tap(*b);
        // Overwritten in each pass, so after the loop it holds the moment the last couple was
        // completed.
        lastCouple = world->GameTime();
        EXPECT_TRUE(a->IsTurned() && b->IsTurned());
        EXPECT_EQ(game->SelectedCard(), nullptr);
        Seconds(0.5);
        // A couple card plays its turn sound whatever it is told: two at once (a memory pair plays one).
        EXPECT_EQ(Count(AudioIdentifier::GettingBigger), turns + 2);
    }
    // Three couples with three taps each, a twice and b once, make 9. The two early taps added
    // nothing.
    EXPECT_EQ(Count(AudioIdentifier::BubbleTouch), 9);
    // With the half second spent in the loop this is 2.5 s after the last couple, past the end due
    // at 1.5 s and long enough for a second end to show up in the count.
    Seconds(2);
    EXPECT_EQ(game->ends, 1);
    EXPECT_NEAR(game->endedAt - lastCouple, 1.5, 1.5 / kFps);
}

TEST_F(PairsGames, TwoDifferentPicturesMoveTheSelectionAndTheHintPointsAtTheTwinOfTheNewest) {
    CouplesGame* game = OpenCouples(10, 6);
    ASSERT_TRUE(UntilInitialized(game));
    const auto cards = CardsOf(game);
    Cards::Card* a = cards[0];
    // A card with another tag, so that the second tap cannot complete a couple.
    Cards::Card* b = OtherCouple(cards, a);
    Tap(*a);
    Tap(*b);
    EXPECT_FALSE(a->IsTurned());
    EXPECT_FALSE(b->IsTurned());
    // The selection moves instead of growing: the older card loses its mark as the newer one gets
    // it.
    EXPECT_FALSE(AnimatorOf(a)->GetBool("Select"));
    EXPECT_TRUE(AnimatorOf(b)->GetBool("Select"));
    EXPECT_EQ(game->SelectedCard(), b);
    // Left alone, the hint shows at b's twin.
    Seconds(3.2);
    const Engine::Vec3 hint = world->Find("hint")->GetTransform().Position();
    const Engine::Vec3 twin = Twin(cards, b)->GetTransform().Position();
    EXPECT_NEAR(hint.x, twin.x, 1e-4);
    // The hint is placed 0.3 units below the centre of the card it points at.
    EXPECT_NEAR(hint.y, twin.y - 0.3f, 1e-4);
    // The wait and the hint have not cleared the selection: b still pairs with its twin, while a,
    // dropped earlier, stays in play.
    Tap(*Twin(cards, b));
    EXPECT_TRUE(b->IsTurned());
    EXPECT_FALSE(a->IsTurned());
}

TEST_F(PairsGames, MemoryClosesTheFirstCardAfterTheSecondOpensAndAnEqualThirdTurnsThePair) {
    // The same scene as for couples, with the memory variant in the template, so the difference in
    // play comes from the card.
    CouplesGame* game = OpenCouples(10, 6, "MemoryCard");
    const auto cards = CardsOf(game);
    // Every face opens in phase 2 and closes two seconds later, before touches count.
    bool allOpen = false;
    while (!game->IsInitialized()) {
        // Latches once all six faces are open in the same frame; faces opening one after another
        // without overlapping would not satisfy it.
        allOpen = allOpen || std::all_of(cards.begin(), cards.end(),
                                         [](auto* c) { return AnimatorOf(c)->IsInState("Show"); });
        world->Tick();
    }
    EXPECT_TRUE(allOpen);
    // Gives the closing animation time to reach its resting state "Back" before the first touch.
    Seconds(0.6);
    for (Cards::Card* c : cards)
        EXPECT_TRUE(AnimatorOf(c)->IsInState("Back")) << "closed";
    Cards::Card* a = cards[0];
    Cards::Card* b = OtherCouple(cards, a);
    // So a stands alone, while b and c are a couple: the taps below make a mismatch first and then
    // a match with the newer card.
    Cards::Card* c = Twin(cards, b);
    Tap(*a);
    EXPECT_TRUE(AnimatorOf(a)->IsInState("Show"));
    Tap(*b);
    const double opened = world->GameTime();
    EXPECT_TRUE(AnimatorOf(b)->IsInState("Show"));
    double closed = -1;
    // Stops at the first frame in which a starts to close, and gives up after a second. In that
    // case closed stays -1 and the comparison below fails.
    for (int i = 0; i < kFps && closed < 0; ++i) {
        world->Tick();
        if (AnimatorOf(a)->IsInState("Hide")) closed = world->GameTime();
    }
    EXPECT_NEAR(closed - opened, 0.75, 1.5 / kFps);
    // After the mismatch b remains the card to match, so a third tap completes the pair without
    // opening b again.
    Tap(*c);
    EXPECT_TRUE(b->IsTurned());
    EXPECT_TRUE(c->IsTurned());
    EXPECT_FALSE(a->IsTurned());
    // A second later a must still be closed, so turning the pair has not opened it again.
    Seconds(1.0);
    EXPECT_FALSE(AnimatorOf(a)->IsInState("Show")) << "A stays closed";
}

TEST_F(PairsGames, ThreeFingersAndTouchesOnTurningCardsTurnEachCoupleOnceAndEndOnce) {
    CouplesGame* game = OpenCouples(10, 6, "MemoryCard");
    ASSERT_TRUE(UntilInitialized(game));
    const auto cards = CardsOf(game);
    Cards::Card* a = cards[0];
    Cards::Card* twin = Twin(cards, a);
    Cards::Card* other = OtherCouple(cards, a);
    // The first two fingers complete a couple and the third starts a new selection, all in one set
    // of touches. The checks expect the third finger to count although a pair has just turned.
    TapAll({a->GetTransform().Position(), twin->GetTransform().Position(), other->GetTransform().Position()});
    EXPECT_TRUE(a->IsTurned() && twin->IsTurned());
    EXPECT_EQ(game->SelectedCard(), other);
    // Touches on the turning pair change nothing.
    for (int i = 0; i < 4; ++i) {
        TapAll({a->GetTransform().Position(), twin->GetTransform().Position()});
        Seconds(0.2);
    }
    EXPECT_EQ(game->SelectedCard(), other);
    // The turned pair leaves the list at once: 6 - 2 = 4, and the four repeated touches have taken
    // nothing more.
    EXPECT_EQ(game->CardsLeft().size(), 4u);
    // Every remaining couple, all fingers at once.
    while (!game->CardsLeft().empty()) {
        // The fingers go down in list order with pictures mixed, so one set may leave couples
        // unturned; the loop repeats with the cards that are left.
        const auto left = CardsOf(game);
        std::vector<Engine::Vec3> fingers;
        for (Cards::Card* c : left)
            fingers.push_back(c->GetTransform().Position());
        TapAll(fingers);
        Seconds(0.3);
    }
    Seconds(4);
    EXPECT_EQ(game->ends, 1);
    // One sound for each of the three memory pairs, where couple cards would give two for each.
    EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 3);
}

// --- follow the card --------------------------------------------------------------------------------------

// A card template that glides, for the follow-the-card game.
std::string MovingCardTemplate() {
    // Splices a MoveToPointHandler into the template text right after the collider. The searched
    // text must match what CardTemplate writes to the letter: otherwise find returns npos and
    // replace throws std::out_of_range.
    std::string card = CardTemplate("card", "MemoryRightCard");
    const std::string collider = "\"_size\": [1.6, 2.2]}}";
    card.replace(card.find(collider), collider.size(),
                 collider + ", {\"type\": \"MoveToPointHandler\", \"fields\": {\"Speed\": 8}}");
    return card;
}

TEST_F(PairsGames, AfterFourSwapsTheCardsStandInTheirRowWithTheFollowedCardWhereItWent) {
    // Three places stand 4 units apart at y = -2. The goal of 5 is more than the two rounds played
    // below, so the game is still running when the test finishes.
    LoadObjects(
        Object("game",
               "{\"type\": \"FollowGame\", \"fields\": {\"_goal\": 5, \"CardsDataController\": \"data\", "
               "\"CardTemplate\": \"card\", \"StaticHelp\": \"hint\", \"CardsPositions\": "
               "[[-4, -2, 0], [0, -2, 0], [4, -2, 0]], \"InitializationDuration\": 1.0, "
               "\"_turnCardWaiting\": 2.5, \"_bubble\": \"bubble\", \"_mermaidAnimator\": \"mermaid\", "
               "\"_blackVeilAnimator\": \"veil\"}}",
               "\"tag\": \"GameController\"") +
        ",\n" + CardsData(10) + ",\n" + MovingCardTemplate() + ",\n" + BubbleObjects() + ",\n" + Mermaid() +
        ",\n" + Object("veil", "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"hidden\"}}") +
        ",\n" + Object("hint", "{\"type\": \"StaticHelp\"}"));
    world->Tick();
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<FollowGame>();
    ASSERT_NE(game, nullptr);
    // A second round shows that the shuffle also starts correctly from cards that replaced turned
    // ones. The right card and the movers are fetched anew each time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Cards::Card* right = game->GetRightCard();
        ASSERT_NE(right, nullptr);
        ASSERT_EQ(game->Movers().size(), 3u);
        // The places of the row are read from the cards before they move and serve as the targets
        // after the shuffle.
        std::set<float> row;
        for (const auto& m : game->Movers())
            row.insert(m->GetTransform().Position().x);
        Engine::Animator* veil = world->Find("veil")->GetComponent<Engine::Animator>();
        // Latches for things that last a few frames only: the veil appearing, a card lifted above
        // y = 0.4 and a card as high as y = 3.5. The row lies at -2, so a resting card sets
        // neither height flag.
        bool veiled = false, rose = false, swapped = false;
        while (!game->IsInitialized()) {
            world->Tick();
            veiled = veiled || veil->IsInState("Appear");
            for (const auto& m : game->Movers()) {
                rose = rose || m->GetTransform().Position().y > 0.4f;
                swapped = swapped || m->GetTransform().Position().y > 3.5f;
            }
            // Touches during the shuffle do nothing.
            if (veiled && !swapped) Tap(right->GetTransform().Position());
            // Checked on each frame, so a touch that wrongly turned the followed card would be
            // caught at once.
            ASSERT_FALSE(right->IsTurned());
            // Bounds the loop: the game time of both rounds together must stay under 60, or the
            // test stops here.
            ASSERT_LT(world->GameTime(), 60);
        }
        EXPECT_TRUE(veiled && rose && swapped);
        Seconds(1);
        std::set<float> after;
        for (const auto& m : game->Movers()) {
            const Engine::Vec3 p = m->GetTransform().Position();
            EXPECT_NEAR(p.y, -2.0f, 0.02f);
            // The shuffle may leave a card on any place of the row, so its distance to the closest
            // one is measured and not that to its old place.
            float nearest = 100;
            for (float x : row)
                nearest = std::min(nearest, std::abs(p.x - x));
            EXPECT_LT(nearest, 0.02f) << "back on a place of the row";
            // Rounding removes the small error allowed above: 3.99 and 4.01 both become 4, so two
            // cards on one place would count once and the size check would fail.
            after.insert(std::round(p.x));
        }
        EXPECT_EQ(after.size(), 3u) << "one card a place";
        EXPECT_TRUE(veil->IsInState("Disappear"));
        // The hint shows on the right card where it now stands.
        Seconds(4.5);
        const Engine::Vec3 hint = world->Find("hint")->GetTransform().Position();
        EXPECT_NEAR(hint.x, right->GetTransform().Position().x, 0.05f);
        // The same card object is followed by pointer through the swaps, so this proves that it is
        // still the right one at its new place.
        Tap(*right);
        EXPECT_TRUE(right->IsTurned());
        // Longer than the turn wait of 2.5 s set in the scene, so the next round's cards are laid
        // before the loop goes on.
        Seconds(3.5);
        // The score counts down from the goal of 5: 4 after the first round and 3 after the
        // second.
        EXPECT_EQ(game->Score(), 4 - round);
    }
}

// --- sea shells -------------------------------------------------------------------------------------------

class SeaShells : public PairsGames {
protected:
    // Opens a shell scene with the first given number of sprites; there are six names, so the
    // number must not exceed 6. Passing false for the bubble or the mermaid writes null into the
    // controller's field, while the object itself stays in the scene.
    ShellsGame* OpenShells(int sprites, bool bubble = true, bool mermaid = true) {
        static const char* const names[] = {"scallop", "conch", "cowrie", "nautilus", "moon_snail", "auger"};
        std::string list;
        // Joins quoted names with commas; two sprites give "cards/shell_scallop",
        // "cards/shell_conch".
        for (int i = 0; i < sprites; ++i)
            list += std::string(i ? ", " : "") + "\"cards/shell_" + names[i] + "\"";
        LoadObjects(
            Object("game",
                   "{\"type\": \"ShellsGame\", \"fields\": {\"_sprites\": [" + list +
                       "], \"_shellTemplate\": \"shell\", \"_pictureTemplate\": \"picture\", "
                       "\"_inBasket\": \"basket\", \"_bubble\": " +
                       (bubble ? "\"bubble\"" : "null") + ", \"_mermaidAnimator\": " +
                       (mermaid ? "\"mermaid\"" : "null") + ", \"_help\": \"hint\"}}",
                   "\"tag\": \"GameController\"") +
            ",\n" +
            Object("shell",
                   "{\"type\": \"Shell\"}, {\"type\": \"SpriteChild\", \"fields\": {\"_spriteRenderer\": "
                   "\"shell-sprite\"}}, {\"type\": \"Animator\", \"fields\": {\"_controller\": \"object\"}}, "
                   "{\"type\": \"CircleCollider2D\", \"fields\": {\"_radius\": 0.6}}",
                   "\"template\": true") +
            ",\n" +
            Object("shell-sprite",
                   "{\"type\": \"SpriteRenderer\", \"fields\": {\"_sprite\": \"commons/hand\"}}",
                   "\"parent\": \"shell\"") +
            ",\n" +
            Object("picture",
                   "{\"type\": \"SpriteChild\", \"fields\": {\"_spriteRenderer\": \"picture-sprite\"}}, "
                   "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"appear\"}}",
                   "\"template\": true") +
            ",\n" +
            Object("picture-sprite",
                   "{\"type\": \"SpriteRenderer\", \"fields\": {\"_sprite\": \"commons/hand\"}}",
                   "\"parent\": \"picture\"") +
            ",\n" + Object("basket", "", "\"transform\": {\"position\": [5, 2, 0]}") + ",\n" +
            BubbleObjects() + ",\n" + Mermaid() + ",\n" + Object("hint", "{\"type\": \"StaticHelp\"}"));
        // After this frame the shells are laid and can be counted.
        world->Tick();
        return Quillfin::Utils::ObjectsHelper::GetGameController<ShellsGame>();
    }
    // Includes the shells already in the basket, so callers filter with IsInBasket where they want
    // those in play.
    std::vector<Shells::Shell*> ShellsOnScene() { return world->FindObjectsOfType<Shells::Shell>(); }
    static std::string SpriteOf(const Shells::Shell* s) {
        return s->GetGameObject().GetComponent<Quillfin::Games::Commons::SpriteChild>()->GetSprite().name;
    }
    // Finds the shell that the bubble asks for by comparing sprite names. It needs a current
    // picture, so it cannot be used in a scene without a bubble. Returns null if no uncollected
    // shell matches.
    Shells::Shell* Wanted(ShellsGame* game) {
        const std::string wanted = game->CurrentPicture()->GetSprite().name;
        for (Shells::Shell* s : ShellsOnScene())
            if (!s->IsInBasket() && SpriteOf(s) == wanted) return s;
        return nullptr;
    }
    // Waits for the current step to accept touches, for three seconds at most. It is called before
    // each step, since the game closes for touches while the mermaid cheers.
    bool UntilOpen(ShellsGame* game, double seconds = 3) {
        for (int i = 0; i < seconds * kFps && !game->IsInitialized(); ++i)
            world->Tick();
        return game->IsInitialized();
    }
};

TEST_F(SeaShells, FourStepsAskForFourDifferentShellsThatJumpIntoTheBasket) {
    ShellsGame* game = OpenShells(6);
    // Six pictures are offered but four shells are laid.
    ASSERT_EQ(ShellsOnScene().size(), 4u);
    std::set<std::string> laid;
    for (Shells::Shell* s : ShellsOnScene()) {
        laid.insert(SpriteOf(s));
        EXPECT_FLOAT_EQ(s->GetTransform().Position().y, -3.0f);
    }
    EXPECT_EQ(laid.size(), 4u);
    std::set<std::string> asked;
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(UntilOpen(game));
        Shells::Shell* wanted = Wanted(game);
        ASSERT_NE(wanted, nullptr);
        asked.insert(SpriteOf(wanted));
        // A wrong shell first: it wobbles once a second at most.
        Shells::Shell* wrong = nullptr;
        // Ends with the last uncollected shell that is not the wanted one. In the fourth step only
        // the wanted shell is left, so it stays null and the wrong tap is skipped.
        for (Shells::Shell* s : ShellsOnScene())
            if (!s->IsInBasket() && s != wanted) wrong = s;
        if (wrong) {
            // Two quick taps must add a single sound, because the second falls within the same
            // second as the first.
            const int sounds = Count(AudioIdentifier::WrongAnswer);
            Tap(wrong->GetTransform().Position());
            Tap(wrong->GetTransform().Position());
            EXPECT_EQ(Count(AudioIdentifier::WrongAnswer), sounds + 1);
            EXPECT_FALSE(wrong->IsInBasket());
        }
        Tap(wanted->GetTransform().Position());
        EXPECT_TRUE(wanted->IsInBasket());
        EXPECT_TRUE(world->Find("mermaid")->GetComponent<Engine::Animator>()->IsInState("Happy"));
        // Touches during the cheering do nothing.
        for (Shells::Shell* s : ShellsOnScene())
            if (!s->IsInBasket()) Tap(s->GetTransform().Position());
        // Four shells less one for each step done: 3 after the first, 0 after the last. The extra
        // touches above must not have lowered it.
        EXPECT_EQ(game->ShellsLeft().size(), static_cast<size_t>(3 - step));
        Seconds(1.0);
    }
    // The set drops repeats, so four entries mean that no shell was asked for twice.
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(game->ends, 1);
    EXPECT_EQ(Count(AudioIdentifier::GoodAnswer), 4);
    EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 4);
    // Once jumped, every shell sits at the basket point, at 0.4 of its size.
    Seconds(2);
    for (Shells::Shell* s : ShellsOnScene()) {
        // The basket object stands at (5, 2, 0) in the scene text.
        EXPECT_NEAR(s->GetTransform().Position().x, 5.0f, 1e-4);
        EXPECT_FLOAT_EQ(s->GetTransform().LocalScale().x, 0.4f);
    }
}

TEST_F(SeaShells, ACollectedShellAndTouchesInAPicturesFirstMomentDoNothing) {
    ShellsGame* game = OpenShells(4);
    // Stops just after the first picture has come, inside the stretch in which touches are still
    // ignored.
    Seconds(0.95);
    ASSERT_NE(game->CurrentPicture(), nullptr);
    // The picture has just come: no touch counts for 0.9 s.
    Shells::Shell* wanted = Wanted(game);
    Tap(wanted->GetTransform().Position());
    EXPECT_FALSE(wanted->IsInBasket());
    ASSERT_TRUE(UntilOpen(game));
    // The same tap on the same shell now counts, so the earlier one failed because of its moment
    // and not its place.
    Tap(wanted->GetTransform().Position());
    ASSERT_TRUE(wanted->IsInBasket());
    Seconds(1.0);
    ASSERT_TRUE(UntilOpen(game));
    // The collected shell, still jumping, is touched with three fingers along with two others.
    std::vector<Engine::Vec3> fingers{wanted->GetTransform().Position()};
    // The newly wanted shell is left out of the fingers on purpose. Of three uncollected shells
    // two are wrong, so with the collected one there are exactly three touches, none of which may
    // score.
    Shells::Shell* now = Wanted(game);
    for (Shells::Shell* s : ShellsOnScene())
        if (!s->IsInBasket() && s != now && fingers.size() < 3)
            fingers.push_back(s->GetTransform().Position());
    const size_t left = game->ShellsLeft().size();
    TapAll(fingers);
    EXPECT_EQ(game->ShellsLeft().size(), left);
    // The single good answer is that of the first shell; touching it again must not add another.
    EXPECT_EQ(Count(AudioIdentifier::GoodAnswer), 1);
}

TEST_F(SeaShells, FewerPicturesLayThatManyShellsAndAMissingBubbleOrMermaidNeverCrashes) {
    // With two pictures the game has two steps, and its end must come after the second instead of
    // waiting for four.
    ShellsGame* game = OpenShells(2);
    EXPECT_EQ(ShellsOnScene().size(), 2u);
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(UntilOpen(game));
        Tap(Wanted(game)->GetTransform().Position());
        Seconds(1.0);
    }
    EXPECT_EQ(game->ends, 1);

    // Loads a fresh scene over the old one. The variable gets the new controller, whose count of
    // ends starts again at 0, and the shells found below are the new ones.
    game = OpenShells(6, false, false);
    ASSERT_EQ(ShellsOnScene().size(), 4u);
    ASSERT_TRUE(UntilOpen(game));
    // Without a bubble no picture appears although the game opens for touches, so the test taps
    // all the shells instead of calling Wanted.
    EXPECT_EQ(game->CurrentPicture(), nullptr);
    for (Shells::Shell* s : ShellsOnScene())
        Tap(s->GetTransform().Position());
    Seconds(2);
    EXPECT_EQ(game->ends, 0) << "nothing to find, nothing won";
    for (Shells::Shell* s : ShellsOnScene())
        EXPECT_FALSE(s->IsInBasket());

    // A scene without the mermaid still plays.
    game = OpenShells(6, true, false);
    // With a bubble but no mermaid all four steps must run through to a single end, so the
    // cheering is not a condition for going on.
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(UntilOpen(game));
        Tap(Wanted(game)->GetTransform().Position());
        Seconds(1.0);
    }
    EXPECT_EQ(game->ends, 1);
}

// Needs no world or fixture, because the check works on the parsed scene text alone.
TEST(SeaShellsAssetCheck, AShellSceneWithFewerThanFourPicturesIsFlagged) {
    // Four pictures are enough and more are fine. Three, a missing field and a plain string in
    // place of a list each give one problem, so a malformed field is reported like a short one.
    const struct {
        const char* fields;
        size_t problems;
    } cases[] = {{R"({"_sprites": ["a", "b", "c", "d"]})", 0},
                 {R"({"_sprites": ["a", "b", "c", "d", "e", "f"]})", 0},
                 {R"({"_sprites": ["a", "b", "c"]})", 1},
                 {R"({})", 1},
                 {R"({"_sprites": "a"})", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // The smallest scene the check can read: one object named "Game" with the controller, into
        // which the fields of each case are pasted.
        const nlohmann::json doc = nlohmann::json::parse(
            std::string(
                R"({"objects": [{"id": "g", "name": "Game", "components": [{"type": "PickUpTheSeaShellsController", "fields": )") +
            c.fields + "}]}]}");
        Engine::AssetProblems problems;
        Shells::CheckShellsScene("scenes/Shells.json", doc, problems);
        ASSERT_EQ(problems.size(), c.problems);
        if (!problems.empty()) {
            // The message must lead to the place to correct, so it names the scene file and the
            // object.
            EXPECT_NE(problems[0].Line().find("scenes/Shells.json: Game"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace CardsTest
