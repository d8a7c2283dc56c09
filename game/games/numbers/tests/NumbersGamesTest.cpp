// The counting games in small scenes: what each step lays, in which order the cards are asked for, the
// numbers said, when touches count, the end, and odd play (many fingers, taps on turning cards).
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/games/commons/cards/tests/CardsWorld.h"
#include "game/games/numbers/CountTo9Controller.h"
#include "game/games/numbers/CountWithCardsController.h"
#include "game/games/numbers/NumbersRegistration.h"
#include "game/shell/ObjectsHelper.h"

namespace CardsTest {
namespace {

namespace Numbers = Quillfin::Games::Numbers;

// Stands in for the real controller and replaces its ending: EndGame only counts the call and
// stamps the game time, without calling the base version. A test can thus tell a missing or
// repeated ending from a single one and check when it came.
class CountTo9Game : public Numbers::CountTo9Controller {
public:
    int ends = 0;
    // Stays -1 until the first ending, so an unfinished game cannot be mistaken for one that ended
    // at time 0.
    double endedAt = -1;

protected:
    void EndGame() override {
        ++ends;
        endedAt = GetWorld().GameTime();
    }
};
// Does the same for the card-matching game; here the stamp in endedAt is also compared with the
// time of the last touch.
class CountWithCardsGame : public Numbers::CountWithCardsController {
public:
    int ends = 0;
    double endedAt = -1;

protected:
    void EndGame() override {
        ++ends;
        endedAt = GetWorld().GameTime();
    }
};

// Builds the JSON list of card places: seven to a row, 2 units apart from x = -6 to 6, the first
// row at y = -2.5 and the rest at 0.5. Place 8 gives x = -6 + 2 * 1 = -4 and y = 0.5. Places stay
// distinct up to 14; place 14 would fall on place 7 again.
std::string Places(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += std::string(i ? ", " : "") + "[" + std::to_string(-6 + 2 * (i % 7)) + ", " +
               std::to_string(i < 7 ? -2.5 : 0.5) + ", 0]";
    return out + "]";
}

// The entry a card was laid from: CardsData places entry i's picture 0.01 i high on its card.
int Entry(const Cards::Card* card) {
    // Rounding absorbs the float error of the division: a picture 0.03 high gives entry 3 even if
    // the quotient is 2.9999. The card must have a picture with a sprite renderer, as nothing is
    // checked for null.
    auto* r = card->GetPictureObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    return static_cast<int>(std::lround(r->GetTransform().LocalPosition().y / 0.01f));
}

// The count-to-nine cards carry no voice: the game says the number.
std::string SilentCardsData(int count) {
    std::string data = CardsData(count);
    for (int i = 0; i < count; ++i) {
        // This text must match what CardsData writes to the letter, with voices running from Zero
        // and wrapping after ten entries. If it is not found, find returns npos and replace throws
        // std::out_of_range, so a change of format there stops the tests at once.
        const std::string voice =
            "\"AudioIdentifier\": " + std::to_string(static_cast<int>(AudioIdentifier::Zero) + i % 10);
        data.replace(data.find(voice), voice.size(), "\"AudioIdentifier\": 0");
    }
    return data;
}

// Fixture for both counting games. Each Open method writes a small scene as text, loads it, runs
// one frame and returns the controller, which the tests then drive by touches and elapsed time.
class NumbersGames : public CardsWorld {
protected:
    void SetUp() override {
        CardsWorld::SetUp();
        Numbers::RegisterNumbersGames(*registry);
        // The counting subclasses get type names of their own, which the scene texts below use in
        // place of the real controllers' names.
        registry->Register<CountTo9Game>("CountTo9Game");
        registry->Register<CountWithCardsGame>("CountWithCardsGame");
    }
    // Opens a scene with the given numbers of card entries, card places and questions, which may
    // all differ. Question i is a template object "q<i>" with one child, and the controller lists
    // the questions by those names.
    CountTo9Game* OpenCountTo9(int data, int places, int questions) {
        std::string list, objects;
        for (int i = 0; i < questions; ++i) {
            list += std::string(i ? ", " : "") + "\"q" + std::to_string(i) + "\"";
            objects += ",\n" +
                       Object("q" + std::to_string(i),
                              "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"appear\"}}",
                              "\"template\": true") +
                       ",\n" +
                       Object("q" + std::to_string(i) + "-thing",
                              "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"appear\"}}",
                              "\"parent\": \"q" + std::to_string(i) + "\"");
        }
        LoadObjects(Object("game",
                           "{\"type\": \"CountTo9Game\", \"fields\": {\"CardsDataController\": \"data\", "
                           "\"CardTemplate\": \"card\", \"StaticHelp\": \"hint\", \"CardsPositions\": " +
                               Places(places) + ", \"_questions\": [" + list +
                               "], \"_questionsPosition\": [0, 2.5, 0]}}",
                           "\"tag\": \"GameController\"") +
                    ",\n" + SilentCardsData(data) + ",\n" + CardTemplate("card", "RightCard") + objects +
                    ",\n" + Object("hint", "{\"type\": \"StaticHelp\"}"));
        world->Tick();
        return Quillfin::Utils::ObjectsHelper::GetGameController<CountTo9Game>();
    }
    // Opens the card-matching scene; its cards keep their voices, unlike those of OpenCountTo9.
    // With bubble false only the controller's reference becomes null: the bubble objects are still
    // in the scene.
    CountWithCardsGame* OpenCountWithCards(int data, int places, bool bubble = true) {
        LoadObjects(
            Object("game",
                   "{\"type\": \"CountWithCardsGame\", \"fields\": {\"CardsDataController\": \"data\", "
                   "\"CardTemplate\": \"card\", \"StaticHelp\": \"hint\", \"CardsPositions\": " +
                       Places(places) + ", \"_initializationDuration\": 1.0, \"_bubble\": " +
                       (bubble ? "\"bubble\"" : "null") + ", \"_mermaidAnimator\": \"mermaid\"}}",
                   "\"tag\": \"GameController\"") +
            ",\n" + CardsData(data) + ",\n" + CardTemplate("card", "RightCard") + ",\n" +
            BubbleObjects(false) + ",\n" +
            Object("mermaid", "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"object\"}}") + ",\n" +
            Object("hint", "{\"type\": \"StaticHelp\"}"));
        world->Tick();
        return Quillfin::Utils::ObjectsHelper::GetGameController<CountWithCardsGame>();
    }
    template <class Game>
    bool UntilInitialized(Game* game, double seconds = 10) {
        // Runs frame by frame and stops on the first one where the game takes touches, so no time
        // is wasted. The limit turns a game that never gets ready into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < seconds * kFps && !game->IsInitialized(); ++i)
            world->Tick();
        return game->IsInitialized();
    }
    // Leaves out references to destroyed cards and keeps the order of the rest, which matters
    // because the tests take the first card as the right one.
    static std::vector<Cards::Card*> Live(const std::vector<Engine::Ref<Cards::Card>>& cards) {
        std::vector<Cards::Card*> out;
        for (const auto& c : cards)
            if (c) out.push_back(c.Get());
        return out;
    }
    // The numbers said, in order (scene voices from One to Nine).
    std::vector<int> NumbersSaid() const {
        std::vector<int> out;
        // The range test and the subtraction need One to Nine to follow Zero without gaps in
        // AudioIdentifier; Three then gives 3. Sounds not played through the scene are passed
        // over.
        for (const Played& p : played)
            if (p.scene && p.id >= AudioIdentifier::One && p.id <= AudioIdentifier::Nine)
                out.push_back(static_cast<int>(p.id) - static_cast<int>(AudioIdentifier::Zero));
        return out;
    }
};

// --- count to nine ------------------------------------------------------------------------------------

TEST_F(NumbersGames, CountTo9AsksEachEntryInTurnAmongAllThePlacesAndSaysOneToNineForRightCardsOnly) {
    // Nine entries are laid on 4, 2 and 12 places. The cards shown are the smaller of the two
    // numbers, so 12 places still show 9 cards, and those places also reach into the second row.
    const struct {
        int places;
        size_t shown;
    } cases[] = {{4, 4}, {2, 2}, {12, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        // Emptied for each case, because the closing check compares every number said since this
        // point.
        played.clear();
        CountTo9Game* game = OpenCountTo9(9, c.places, 9);
        ASSERT_NE(game, nullptr);
        for (int step = 0; step < 9; ++step) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(UntilInitialized(game));
            const auto cards = Live(game->CurrentCards());
            ASSERT_EQ(cards.size(), c.shown);
            std::set<int> entries;
            std::set<float> xs;
            for (Cards::Card* card : cards) {
                entries.insert(Entry(card));
                // Folds x and y into one number to compare places. The rows differ by 3 in y, thus
                // by 300 here, while x spans only 12, so two places cannot give the same value:
                // (-4, 0.5) gives 46 and (-6, -2.5) gives -256.
                xs.insert(card->GetTransform().Position().x + 100 * card->GetTransform().Position().y);
            }
            EXPECT_EQ(entries.size(), c.shown) << "all different";
            EXPECT_EQ(xs.size(), c.shown) << "one a place";
            EXPECT_EQ(Entry(cards[0]), step) << "the right card is entry i";
            ASSERT_NE(game->CurrentQuestion(), nullptr);
            // A wrong card shakes; nothing is said.
            if (cards.size() > 1) {
                // At step 3 three numbers have been said already, so the count must still be 3
                // after the wrong card.
                Tap(*cards[1]);
                EXPECT_TRUE(cards[1]->IsWrongInProgress());
                EXPECT_EQ(NumbersSaid().size(), static_cast<size_t>(step));
                Seconds(1.5);
            }
            // The card counts as turned and the number moves on with the touch itself, not when
            // the turning ends.
            Tap(*cards[0]);
            EXPECT_TRUE(cards[0]->IsTurned());
            EXPECT_EQ(game->CurrentNumber(), step + 1);
            // Touches while it turns change nothing.
            for (Cards::Card* other : cards)
                Tap(*other);
            // The extra touches are judged by what follows: the next round must ask for the very
            // next entry, and the final list must hold each number once.
            Seconds(2.1);
        }
        // Runs on well past the last step, so that a second ending would show up in the count.
        Seconds(2.5);
        EXPECT_EQ(NumbersSaid(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(game->ends, 1);
    }
}

// Three entries with a single question: the number of cards data, not of questions, decides how
// many steps there are.
TEST_F(NumbersGames, CountTo9WithFewerQuestionsStillLaysAndSaysEveryStepAndRefusesEarlyTouches) {
    CountTo9Game* game = OpenCountTo9(3, 4, 1);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Touches in the first 1.5 s of a step do nothing.
        for (int i = 0; i < 3 * kFps && game->CurrentCards().empty(); ++i)
            world->Tick();
        // Half a second into the step lies inside the 1.5 s in which touches are refused.
        Seconds(0.5);
        ASSERT_FALSE(Live(game->CurrentCards()).empty());
        // This is the right card, touched too early. Had it counted, CurrentNumber would already
        // be step + 1.
        Tap(*Live(game->CurrentCards())[0]);
        EXPECT_EQ(game->CurrentNumber(), step);
        ASSERT_TRUE(UntilInitialized(game));
        // The only question belongs to step 0; steps 1 and 2 have none and must still be playable.
        EXPECT_EQ(game->CurrentQuestion() != nullptr, step == 0);
        Tap(*Live(game->CurrentCards())[0]);
        // The question leaves with the other cards when the right one has turned; the next step 1 s later.
        Seconds(2.1);
    }
    Seconds(2.5);
    EXPECT_EQ(NumbersSaid(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->ends, 1);
}

// --- count with cards -----------------------------------------------------------------------------------

TEST_F(NumbersGames, CountWithCardsAsksInListOrderWhereverTheCardsLieAndEndsWithTheLast) {
    CountWithCardsGame* game = OpenCountWithCards(9, 9);
    ASSERT_EQ(game->CardsLeft().size(), 9u);
    std::vector<float> xs;
    for (const auto& c : game->CardsLeft())
        xs.push_back(c->GetTransform().Position().x + 100 * c->GetTransform().Position().y);
    EXPECT_EQ(std::set<float>(xs.begin(), xs.end()).size(), 9u);
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        // The picture comes; for 0.9 s no touch counts.
        for (int i = 0; i < 3 * kFps && !game->CurrentCard(); ++i)
            world->Tick();
        // CurrentCard stays null until the picture is asked for, which is what the loop above
        // waits on.
        Cards::Card* wanted = game->CurrentCard();
        ASSERT_NE(wanted, nullptr);
        // Compares entries and not places, since the cards may lie in any arrangement.
        EXPECT_EQ(Entry(wanted), step);
        ASSERT_NE(game->BubblePicture(), nullptr);
        Tap(*wanted);
        EXPECT_FALSE(wanted->IsTurned());
        ASSERT_TRUE(UntilInitialized(game, 1));
        // Three fingers: the wanted card and two others.
        std::vector<Engine::Vec3> fingers{wanted->GetTransform().Position()};
        for (const auto& c : game->CardsLeft())
            if (c.Get() != wanted && fingers.size() < 3) fingers.push_back(c->GetTransform().Position());
        // The wanted card must count although other cards are touched in the same moment. The list
        // holds fewer than three fingers when too few other cards are left.
        TapAll(fingers);
        EXPECT_TRUE(wanted->IsTurned());
        EXPECT_TRUE(world->Find("mermaid")->GetComponent<Engine::Animator>()->IsInState("Happy"));
        // The last step skips this wait so that the time from its touch to the ending can be
        // measured below. For the others 2.05 s is just past the 2 s after which the game moves
        // on.
        if (step < 8) {
            Seconds(2.05);
            EXPECT_EQ(game->ends, 0);
        }
    }
    double turned = world->GameTime();
    for (int i = 0; i < 3 * kFps && game->ends == 0; ++i)
        world->Tick();
    EXPECT_EQ(game->ends, 1);
    // The ending can only fall on a frame, so the 2 s are checked to within one and a half frames.
    EXPECT_NEAR(game->endedAt - turned, 2.0, 1.5 / kFps) << "at the last card's Next()";
    EXPECT_TRUE(world->Find("bubble")->GetComponent<Engine::Animator>()->IsInState("Disappear"));
    // The voice of every card, in list order.
    std::vector<AudioIdentifier> voices;
    // Takes every scene voice instead of using NumbersSaid, which would drop the first: entry 0
    // has the voice Zero, and nine entries run from Zero to Eight.
    for (const Played& p : played)
        if (p.scene) voices.push_back(p.id);
    ASSERT_EQ(voices.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(static_cast<int>(voices[static_cast<size_t>(i)]),
                  static_cast<int>(AudioIdentifier::Zero) + i);
    // Three more seconds show that the ending does not come twice.
    Seconds(3);
    EXPECT_EQ(game->ends, 1);
}

TEST_F(NumbersGames, CountWithCardsLaysOnlyAsManyCardsAsPlacesAndAMissingBubbleNeverCrashes) {
    // Nine entries on three places: only entries 0 to 2 are laid and asked for, and the game ends
    // after the third.
    CountWithCardsGame* game = OpenCountWithCards(9, 3);
    ASSERT_EQ(game->CardsLeft().size(), 3u);
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(UntilInitialized(game));
        EXPECT_EQ(Entry(game->CurrentCard()), step);
        Tap(*game->CurrentCard());
        Seconds(2.1);
    }
    EXPECT_EQ(game->ends, 1);

    // The second scene has its own controller with its count at 0, so the pointer must be taken
    // anew. Without a bubble there is no picture to read, yet the asking order and the ending work
    // as before.
    game = OpenCountWithCards(4, 4, false);
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(UntilInitialized(game));
        EXPECT_EQ(game->BubblePicture(), nullptr);
        Tap(*game->CurrentCard());
        Seconds(2.1);
    }
    EXPECT_EQ(game->ends, 1);
}

}  // namespace
}  // namespace CardsTest
