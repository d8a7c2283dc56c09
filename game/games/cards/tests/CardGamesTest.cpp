// The right-card and series games in small scenes: what a round lays, when touches count, how the bubble
// asks, when the game ends, and odd play (many fingers, taps while cards arrive or turn).
#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "game/games/cards/CardGamesRegistration.h"
#include "game/games/cards/CardSeriesController.h"
#include "game/games/cards/TheRightCardController.h"
#include "game/games/commons/SpriteChild.h"
#include "game/games/commons/cards/tests/CardsWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace CardsTest {
namespace {

// The games with their end counted instead of stored (no profile in these scenes).
class RightCardGame : public Cards::TheRightCardController {
public:
    int ends = 0;

protected:
    void EndGame() override { ++ends; }
};
class SeriesGame : public Cards::CardSeriesController {
public:
    int ends = 0;

protected:
    void EndGame() override { ++ends; }
};

// Four places 3 units apart from left to right, pasted as JSON into both games' scenes. The
// expected three wrong cards, four different x values and four series cards all rest on this
// count.
const std::string kPositions = "[[-4.5, -1, 0], [-1.5, -1, 0], [1.5, -1, 0], [4.5, -1, 0]]";

// Builds a small scene from JSON for each game opened, with a template card, a bubble and a
// mermaid, and offers helpers to read cards and pictures. Time passes only when a test ticks the
// world or lets seconds go by.
class CardGames : public CardsWorld {
protected:
    void SetUp() override {
        CardsWorld::SetUp();
        Cards::RegisterCardGames(*registry);
        // The scene JSON names its components by these strings, so they must be registered before
        // a game is opened.
        registry->Register<RightCardGame>("RightCardGame");
        registry->Register<SeriesGame>("SeriesGame");
    }
    // A right-card game of `data` card data on four positions.
    RightCardGame* OpenRightCard(int data, int goal = 10, const std::string& variant = "RightCard",
                                 float turnCardWaiting = 1.5f) {
        // InitializationDuration is fixed at 1.0 s, and the tests time their early taps by it. The
        // goal is the number of right answers needed, from which the score counts down.
        LoadObjects(Object("game",
                           "{\"type\": \"RightCardGame\", \"fields\": {\"_goal\": " + std::to_string(goal) +
                               ", \"CardsDataController\": \"data\", \"CardTemplate\": \"card\", "
                               "\"CardsPositions\": " +
                               kPositions +
                               ", \"InitializationDuration\": 1.0, \"_bubble\": \"bubble\", "
                               "\"_mermaidAnimator\": \"mermaid\", \"_turnCardWaiting\": " +
                               std::to_string(turnCardWaiting) + "}}",
                           "\"tag\": \"GameController\"") +
                    ",\n" + CardsData(data) + ",\n" + CardTemplate("card", variant) + ",\n" +
                    BubbleObjects() + ",\n" +
                    Object("mermaid", "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"object\"}}"));
        // After this frame the first round is laid, and callers read GetRightCard() at once.
        world->Tick();
        return Quillfin::Utils::ObjectsHelper::GetGameController<RightCardGame>();
    }
    // Takes no goal: a series ends when the laid cards have all been found.
    SeriesGame* OpenSeries(int data) {
        LoadObjects(Object("game",
                           "{\"type\": \"SeriesGame\", \"fields\": {\"CardsDataController\": \"data\", "
                           "\"CardTemplate\": \"card\", \"CardsPositions\": " +
                               kPositions + ", \"_bubble\": \"bubble\", \"_mermaidAnimator\": \"mermaid\"}}",
                           "\"tag\": \"GameController\"") +
                    ",\n" + CardsData(data) + ",\n" + CardTemplate("card", "SeriesCard") + ",\n" +
                    BubbleObjects(false) + ",\n" +
                    Object("mermaid", "{\"type\": \"Animator\", \"fields\": {\"_controller\": \"object\"}}"));
        world->Tick();
        return Quillfin::Utils::ObjectsHelper::GetGameController<SeriesGame>();
    }
    // Empty places hold null references; dropping them makes the size of the result the number of
    // cards laid. The raw pointers are good only as long as their cards live.
    static std::vector<Cards::Card*> Live(const std::vector<Engine::Ref<Cards::Card>>& cards) {
        std::vector<Cards::Card*> out;
        for (const auto& c : cards)
            if (c) out.push_back(c.Get());
        return out;
    }
    // Accepts null and gives an empty name for it, unlike the two helpers below, which need a
    // picture with a renderer under it.
    static std::string SpriteOf(const Engine::GameObject* picture) {
        auto* sprite = picture ? picture->GetComponent<Quillfin::Games::Commons::SpriteChild>() : nullptr;
        return sprite ? sprite->GetSprite().name : "";
    }
    static float PictureScale(const Engine::GameObject* picture) {
        auto* r = picture->GetComponentInChildren<Engine::SpriteRenderer>(true);
        return r->GetTransform().LocalScale().x;
    }
    // The height tells the card data apart, so the tests use it as a mark of which datum a picture
    // came from.
    static float PictureY(const Engine::GameObject* picture) {
        auto* r = picture->GetComponentInChildren<Engine::SpriteRenderer>(true);
        return r->GetTransform().LocalPosition().y;
    }
    // Waits until the round accepts touches (at most `seconds`).
    template <class Game>
    bool UntilInitialized(Game* game, double seconds = 10) {
        // The time limit is counted in frames, and the loop stops at the first frame that takes
        // touches. The flag itself is returned, so a timeout shows up as a failed ASSERT_TRUE.
        for (int i = 0; i < seconds * kFps && !game->IsInitialized(); ++i)
            world->Tick();
        return game->IsInitialized();
    }
};

TEST_F(CardGames, EachRoundOfTenDataOnFourPlacesShowsFourPicturesAndTheRightOneInTheBubble) {
    RightCardGame* game = OpenRightCard(10);
    ASSERT_NE(game, nullptr);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(UntilInitialized(game));
        Cards::Card* right = game->GetRightCard();
        ASSERT_NE(right, nullptr);
        const auto wrong = Live(game->GetWrongCards());
        ASSERT_EQ(wrong.size(), 3u);
        // Four different data (their pictures sit at their own heights), four different places.
        std::set<float> data{PictureY(right->GetPictureObject())};
        // A set drops duplicates, so a size of 4 below proves that no two of the four values are
        // equal.
        std::set<float> xs{right->GetTransform().Position().x};
        for (Cards::Card* c : wrong) {
            data.insert(PictureY(c->GetPictureObject()));
            xs.insert(c->GetTransform().Position().x);
        }
        EXPECT_EQ(data.size(), 4u);
        EXPECT_EQ(xs.size(), 4u);
        // The bubble shows the right card's picture at 65 % of its size on the card, on the bone.
        Engine::GameObject* shown = game->BubblePicture();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(SpriteOf(shown), SpriteOf(right->GetPictureObject()));
        EXPECT_FLOAT_EQ(PictureY(shown), PictureY(right->GetPictureObject()));
        EXPECT_NEAR(PictureScale(shown), 0.65f * PictureScale(right->GetPictureObject()), 1e-5);
        // Hanging from the bone is part of the contract: the solvers look for the bubble's picture
        // among the bone's children.
        EXPECT_EQ(shown->GetTransform().Parent(), &world->Find("bone")->GetTransform());
        Tap(*right);
        // The next round comes 2 s after the touch. Waiting 2.2 s gets past that, so the loop does
        // not take the old round's flag for the new one.
        Seconds(2.2);
    }
    // The goal of 10 less five right answers.
    EXPECT_EQ(game->Score(), 5);
}

TEST_F(CardGames, TwoDataLayTwoCardsAndTheOtherPlacesStayEmpty) {
    RightCardGame* game = OpenRightCard(2);
    ASSERT_TRUE(UntilInitialized(game));
    // Two data give one right card, which is not in this list, and one wrong card.
    EXPECT_EQ(Live(game->GetWrongCards()).size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<Cards::Card>().size(), 2u);
}

TEST_F(CardGames, NoTouchCountsBeforeTheInitializationIsOverAndAWrongOneShakesOnlyItsCard) {
    RightCardGame* game = OpenRightCard(10);
    Cards::Card* right = game->GetRightCard();
    ASSERT_NE(right, nullptr);
    // Still inside the 1.0 s of initialization, so the tap that follows must be ignored even
    // though it hits the right card.
    Seconds(0.8);
    Tap(*right);
    EXPECT_FALSE(right->IsTurned());
    // About 0.2 s of the initialization remain, so half a second is enough.
    ASSERT_TRUE(UntilInitialized(game, 0.5));
    Cards::Card* wrong = Live(game->GetWrongCards())[0];
    Tap(*wrong);
    EXPECT_TRUE(wrong->IsWrongInProgress());
    for (Cards::Card* other : Live(game->GetWrongCards()))
        if (other != wrong) {
            EXPECT_FALSE(other->IsWrongInProgress());
        }
    // One sound for one wrong touch; the early tap on the right card must not add to it.
    EXPECT_EQ(Count(AudioIdentifier::WrongAnswer), 1);
    Seconds(2);
    EXPECT_EQ(game->GetRightCard(), right) << "a wrong touch keeps the round";
    // Neither the early tap nor the wrong one may lower the score from its goal of 10.
    EXPECT_EQ(game->Score(), 10);
}

TEST_F(CardGames, AGoalOfThreeEndsAfterTheThirdRightCardWithTheBubbleGone) {
    RightCardGame* game = OpenRightCard(10, 3);
    for (int answer = 1; answer <= 3; ++answer) {
        ASSERT_TRUE(UntilInitialized(game)) << answer;
        Tap(*game->GetRightCard());
        // The wrong cards leave _turnCardWaiting after the touch; Next() comes at the card's 2 s.
        Seconds(1.6);
        for (Cards::Card* c : Live(game->GetWrongCards()))
            EXPECT_TRUE(c->IsTurned()) << "left the board";
        EXPECT_TRUE(world->Find("mermaid")->GetComponent<Engine::Animator>()->IsInState("Happy"));
        // At 1.6 s the answer is not yet settled, even on the third card: the end comes with
        // Next().
        EXPECT_EQ(game->ends, 0);
        // Brings the time since the touch to 2.1 s, just past Next(), so the score reads 2, 1 and
        // 0 after the three answers.
        Seconds(0.5);
        EXPECT_EQ(game->Score(), 3 - answer);
    }
    EXPECT_EQ(game->ends, 1);
    world->Tick();
    EXPECT_TRUE(world->Find("bubble")->GetComponent<Engine::Animator>()->IsInState("Disappear"));
    // Idle time after the end, to show that it is not counted a second time.
    Seconds(5);
    EXPECT_EQ(game->ends, 1);
    EXPECT_EQ(game->Score(), 0);
}

TEST_F(CardGames, OddPlayCountsOneTurnOneNextAndOneSuccessPerRound) {
    for (const char* variant : {"RightCard", "MemoryRightCard"}) {
        SCOPED_TRACE(variant);
        // The sounds of the first variant would otherwise be counted again for the second.
        played.clear();
        // With a goal of 1 a single right card wins, so a turn counted twice would show in the end
        // count or the sounds.
        RightCardGame* game = OpenRightCard(10, 1, variant, 1.0f);
        // Taps while the cards arrive.
        for (int i = 0; i < 3; ++i) {
            Tap(*game->GetRightCard());
            // The three taps fall at 0, 0.2 and 0.4 s, all before the 1.0 s of initialization are
            // over.
            Seconds(0.2);
        }
        ASSERT_TRUE(UntilInitialized(game));
        Cards::Card* right = game->GetRightCard();
        const auto wrong = Live(game->GetWrongCards());
        // Three fingers at once: the right card and two wrong ones; then more taps while it turns.
        TapAll({right->GetTransform().Position(), wrong[0]->GetTransform().Position(),
                wrong[1]->GetTransform().Position()});
        // The last of these taps comes about 0.8 s after the first touch, before the wrong cards
        // leave at 1.0 s, so both positions still belong to cards on the board.
        for (int i = 0; i < 5; ++i) {
            TapAll({right->GetTransform().Position(), wrong[2]->GetTransform().Position()});
            Seconds(0.2);
        }
        Seconds(5);
        // One turn for the round, in spite of all the taps on the right card.
        EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 1);
        EXPECT_EQ(game->Score(), 0);
        EXPECT_EQ(game->ends, 1);
        // A late Next() from anywhere changes nothing.
        game->Next();
        EXPECT_EQ(game->ends, 1);
    }
}

TEST_F(CardGames, ASeriesRunStartsWhereTheListLeavesRoomForAllPlaces) {
    const struct {
        int data;
        // The start indices that leave room: 6 data on 4 places can start at 0, 1 or 2, while 4 or
        // fewer can only start at 0.
        std::set<int> starts;
    } cases[] = {{6, {0, 1, 2}}, {4, {0}}, {3, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        std::set<int> seen;
        // The start is drawn at random, so the scene is opened again until each expected start has
        // come up. If three starts are equally likely, 40 runs miss one of them about three times
        // in ten million.
        for (int run = 0; run < 40; ++run) {
            SeriesGame* game = OpenSeries(c.data);
            world->Tick();
            seen.insert(game->StartIndex());
            // A start outside the expected set keeps the two sets unequal, so the runs go on to
            // the end and the check below fails.
            if (seen == c.starts) break;
        }
        EXPECT_EQ(seen, c.starts);
        // Consecutive data, one a place; extra places stay empty.
        Seconds(2.5);
        // Looked up again because the games opened in the loop are out of scope; this is the one
        // from the last run.
        SeriesGame* game = Quillfin::Utils::ObjectsHelper::GetGameController<SeriesGame>();
        const auto cards = Live(game->Cards());
        ASSERT_EQ(cards.size(), static_cast<size_t>(std::min(c.data, 4)));
        // The identifiers run on from Zero: with a start of 2, the card at place 1 must carry Zero
        // + 3.
        for (size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(static_cast<int>(cards[i]->AudioIdentifier),
                      static_cast<int>(AudioIdentifier::Zero) + game->StartIndex() + static_cast<int>(i));
    }
}

TEST_F(CardGames, TheSeriesNamesEachCardInOrderThenAsksForEachHalfASecondAfterItsPicture) {
    SeriesGame* game = OpenSeries(6);
    const double start = world->GameTime();
    ASSERT_TRUE(UntilInitialized(game, 15));
    const auto cards = Live(game->Cards());
    ASSERT_EQ(cards.size(), 4u);
    // Presentation: four names, in position order, 1.0 s apart, the first after laying (4 x 0.5 s) and 2.25
    // s.
    std::vector<Played> names;
    for (const Played& p : played)
        if (p.scene) names.push_back(p);
    // Touches open only once the first question has been said, so it is already in the list as the
    // fifth name.
    ASSERT_EQ(names.size(), 5u) << "four names and the first question";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(names[i].id, cards[i]->AudioIdentifier);
        // The first name is due at 4.25 s and the fourth at 7.25 s, give or take one and a half
        // frames.
        EXPECT_NEAR(names[i].time - start, 2.0 + 2.25 + static_cast<double>(i), 1.5 / kFps);
    }
    // Then each asked for, 0.5 s after its picture is in the bubble; touches during the presentation were
    // off.
    std::set<Cards::Card*> asked;
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(UntilInitialized(game, 5));
        // The front of CardsLeft() is the card being asked for, and it stays there until it is
        // touched.
        Cards::Card* wanted = game->CardsLeft().front().Get();
        asked.insert(wanted);
        EXPECT_EQ(played.back().id, wanted->AudioIdentifier);
        EXPECT_TRUE(played.back().scene);
        // A wrong card first (a found one, or one still to come): no answer.
        Cards::Card* other = cards[0] == wanted ? cards[1] : cards[0];
        // Counted before the tap, as wrong answers from earlier steps are already in the total.
        const int wrongSounds = Count(AudioIdentifier::WrongAnswer);
        Tap(*other);
        Seconds(0.9);
        // A card already found stays silent, while one still closed adds one wrong sound. In the
        // first step the other card is cards[1], still closed; later it may be cards[0], already
        // turned.
        EXPECT_EQ(Count(AudioIdentifier::WrongAnswer), wrongSounds + (other->IsTurned() ? 0 : 1));
        EXPECT_EQ(game->CardsLeft().front().Get(), wanted);
        Seconds(2.2);
        const double touched = world->GameTime();
        Tap(*wanted);
        EXPECT_TRUE(wanted->IsTurned());
        // After the fourth card there is no next picture to wait for.
        if (step < 3) {
            // The next picture comes 1.0 s after the touch, its name 0.5 s later.
            Engine::Transform& bone = world->Find("bone")->GetTransform();
            // A change in the number of children marks the frame in which the next picture
            // arrives.
            const size_t pictures = bone.Children().size();
            // The 3 s limit keeps a missing picture from hanging the test; the time check below
            // then fails instead.
            while (bone.Children().size() == pictures && world->GameTime() - touched < 3)
                world->Tick();
            const double shown = world->GameTime();
            EXPECT_NEAR(shown - touched, 1.0 + 1.0 / kFps, 2.5 / kFps);
            const size_t heard = played.size();
            while (played.size() == heard && world->GameTime() - shown < 2)
                world->Tick();
            // Stops here if no sound came, so that the checks below do not judge an old entry.
            ASSERT_GT(played.size(), heard);
            EXPECT_NEAR(played.back().time - shown, 0.5, 1.5 / kFps);
            // CardsLeft() has moved on by now, so its front is the next card asked for.
            EXPECT_EQ(played.back().id, game->CardsLeft().front()->AudioIdentifier);
            ASSERT_TRUE(UntilInitialized(game, 1));
        }
    }
    // Four different cards in four steps: none was asked for twice.
    EXPECT_EQ(asked.size(), 4u);
    // The last touch alone does not end the game; the end follows within the next 4 s.
    EXPECT_EQ(game->ends, 0);
    Seconds(4);
    EXPECT_EQ(game->ends, 1);
    EXPECT_EQ(Count(AudioIdentifier::GoodAnswer), 4);
    // A further Next() after the end must not end the game again.
    game->Next();
    Seconds(3);
    EXPECT_EQ(game->ends, 1);
}

}  // namespace
}  // namespace CardsTest
