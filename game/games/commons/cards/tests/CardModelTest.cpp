// The card and its variants in small scenes: touches, wrong answers, turns, the guards that keep a card from
// turning twice, InstantiateCard, Bubble and the card scenes' asset check.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/games/commons/SpriteChild.h"
#include "game/games/commons/Bubble.h"
#include "game/games/commons/cards/CardsAssetCheck.h"
#include "game/games/commons/cards/CardsController.h"
#include "game/games/commons/cards/MemoryCard.h"
#include "game/games/commons/cards/RightCard.h"
#include "game/games/commons/cards/tests/CardsWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace CardsTest {
namespace {

// A card game that lays what the test asks for and calls Wrong() on every card it hears of.
class LayingGame : public Cards::CardsController {
public:
    // The touch is recorded before Wrong() runs, so `selected` counts touches even when the card
    // is already shaking and starts no second shake.
    void SelectCard(Cards::Card& card) override {
        selected.push_back(&card);
        if (wrongOnTouch) card.Wrong();
    }
    // Keeps the game time of each call, so a test can check both how often and when a card moved
    // the game on.
    void Next() override { nexts.push_back(GetWorld().GameTime()); }
    Cards::Card* Lay(Engine::Vec3 at, int data = 0) {
        const auto& list = CardsDataController.Get()->GetCardsData();
        return InstantiateCard(CardTemplate.Get(), list[static_cast<size_t>(data)], at);
    }
    // Lays from any named object, which lets a test offer a template that carries no card.
    Cards::Card* LayFrom(const std::string& templateName, Engine::Vec3 at) {
        return InstantiateCard(GetWorld().Find(templateName), CardsDataController.Get()->GetCardsData()[0],
                               at);
    }

    // Raw pointers, only counted and compared by the tests, since a card may be destroyed while
    // its entry stays here.
    std::vector<Cards::Card*> selected;
    std::vector<double> nexts;
    bool wrongOnTouch = true;
};

// The names under which the variants are registered; every EachVariant test runs once for each.
const char* const kVariants[] = {"RightCard",  "MemoryRightCard", "CoupleCard",
                                 "MemoryCard", "SeriesCard",      "RelayRaceCard"};

// Opens a small scene around one card template and gives the tests the game, the card's animator
// and its particles.
class CardModel : public CardsWorld {
protected:
    void SetUp() override {
        CardsWorld::SetUp();
        // The game type exists only in these tests, so it has to be registered before Open loads a
        // scene that names it.
        registry->Register<LayingGame>("LayingGame");
    }
    // A scene with the game, two card data and a template of `variant` (more template fields in `fields`).
    void Open(const std::string& variant, const std::string& fields = "", float scaleRatio = 1.0f) {
        // `fields` goes into the template's component as JSON text, and the ratio is written by
        // std::to_string, so 0.8 arrives as 0.800000. The object "plain" has a collider but no
        // card.
        LoadObjects(Object("game",
                           "{\"type\": \"LayingGame\", \"fields\": {\"CardsDataController\": \"data\", "
                           "\"CardTemplate\": \"card\", \"ScaleRatio\": " +
                               std::to_string(scaleRatio) + "}}",
                           "\"tag\": \"GameController\"") +
                    ",\n" + CardsData(2) + ",\n" + CardTemplate("card", variant, fields) + ",\n" +
                    Object("plain", "{\"type\": \"BoxCollider2D\"}", "\"template\": true"));
        game = Quillfin::Utils::ObjectsHelper::GetGameController<LayingGame>();
        ASSERT_NE(game, nullptr);
    }
    // A card laid and started (it finds its game in its start-up).
    Cards::Card* LayStarted(Engine::Vec3 at = {0, 0, 0}) {
        Cards::Card* card = game->Lay(at);
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(card, nullptr);
        world->Tick();
        return card;
    }
    static Engine::Animator* AnimatorOf(Cards::Card* card) {
        return card->GetGameObject().GetComponent<Engine::Animator>();
    }
    static Engine::ParticleSystem* ParticlesOf(Cards::Card* card) {
        return card->GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    }

    // Owned by the loaded scene and looked up again by each Open; a pointer kept from an earlier
    // scene must not be used.
    LayingGame* game = nullptr;
};

// Adds the parameter to the CardModel fixture, so that plain TEST_F cases can go on using
// CardModel without one.
class EachVariant : public CardModel, public ::testing::WithParamInterface<const char*> {};

// The second touch comes 0.3 s after the first, well within the 1.34 s of the wrong answer, so it
// must start neither a second shake nor a second sound.
TEST_P(EachVariant, TwoWrongTouchesAFewTenthsApartShakeOnceAndSoundOnce) {
    Open(GetParam());
    Cards::Card* card = LayStarted();
    Tap(*card);
    Seconds(0.3);
    Tap(*card);
    ASSERT_EQ(game->selected.size(), 2u) << "a shaking card still reports its touches";
    // Long enough for the slowest variants, whose wrong sound starts only 0.75 s after the touch.
    Seconds(4);
    EXPECT_EQ(Count(AudioIdentifier::WrongAnswer), 1);
    const std::string variant = GetParam();
    if (variant == "MemoryRightCard" || variant == "SeriesCard") {
        // Face down: the touch sound first, the wrong sound one show duration later.
        ASSERT_EQ(Count(AudioIdentifier::BubbleTouch), 1);
        // Waits end on frames, so times are compared with a tolerance of one and a half frames.
        EXPECT_NEAR(FirstTime(AudioIdentifier::WrongAnswer) - FirstTime(AudioIdentifier::BubbleTouch), 0.75,
                    1.5 / kFps);
    } else {
        EXPECT_EQ(Count(AudioIdentifier::BubbleTouch), 0);
    }
    EXPECT_FALSE(card->IsWrongInProgress());
    // Once the shake is over, a new wrong touch shakes again.
    Tap(*card);
    // WrongInProgress was cleared, so this touch is taken as a new wrong answer and adds one sound
    // to the first.
    Seconds(3);
    EXPECT_EQ(Count(AudioIdentifier::WrongAnswer), 2);
}

// Tries each operation the Turned guard must refuse on a card whose turn has begun.
TEST_P(EachVariant, ATurnedCardIgnoresTouchesTurnsWrongAnswersAndDisappearing) {
    Open(GetParam());
    Cards::Card* card = LayStarted();
    card->TurnCard(true);
    EXPECT_TRUE(card->IsTurned());
    // Counted after TurnCard on purpose: RightCard and RelayRaceCard sound before their first wait
    // and are already included, while the others sound later or not at all.
    const int bigger = Count(AudioIdentifier::GettingBigger);
    Seconds(0.2);
    // During the turn and after it, until the card is gone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap(*card);
        card->TurnCard(true);
        card->Wrong();
        card->Disappear();
        card->ShowCard();
        card->HideCard();
        // For MemoryCard this goes through ShowCard, which a turned card refuses; CoupleCard and
        // RelayRaceCard test Turned themselves.
        card->SelectCard(true);
        ASSERT_NE(AnimatorOf(card), nullptr);
        EXPECT_FALSE(AnimatorOf(card)->IsInState("Disappear"));
        Seconds(0.5);
    }
    Seconds(3);
    EXPECT_TRUE(game->selected.empty());
    EXPECT_EQ(Count(AudioIdentifier::WrongAnswer), 0);
    // The variants that sound their turn did so once (MemoryCard was asked to).
    Seconds(1);
    // The latest turn sound is MemoryRightCard's, at 1.25 s, and its Next() comes at 3.25 s; both
    // lie within the time run so far.
    EXPECT_LE(Count(AudioIdentifier::GettingBigger) - bigger, 1);
    // Right cards move the game on once.
    EXPECT_LE(game->nexts.size(), 1u);
}

// Disappear sets the same guard as a turn, so the later TurnCard and touch must have no effect.
TEST_P(EachVariant, ADisappearedCardNeitherTurnsNorTouchesAndIsGoneTwoSecondsLater) {
    Open(GetParam());
    Cards::Card* card = LayStarted();
    // The reference turns false once the card is destroyed; the plain pointer must not be used
    // from then on.
    const Engine::Ref<Cards::Card> ref(card);
    card->Disappear();
    world->Tick();
    EXPECT_TRUE(AnimatorOf(card)->IsInState("Disappear")) << AnimatorOf(card)->CurrentStateName();
    card->TurnCard(true);
    Tap(*card);
    // Three frames ran since Disappear().
    Seconds(1.8);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(game->selected.empty());
    EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 0);
    // Takes the time past the 2 s of DestroyDelay, which the wait of 1.8 s had not yet reached.
    Seconds(0.3);
    EXPECT_FALSE(ref) << "destroyed DestroyDelay after it left";
    EXPECT_TRUE(game->nexts.empty());
}

// Both cards lie under the touched point. Had the old one kept catching touches, it would have
// taken this one and dropped it as a turned card, leaving `selected` empty.
TEST_P(EachVariant, ATurnedCardLeavesTheTouchToTheNewCardLaidOnItsPlace) {
    Open(GetParam());
    // The old card lies in front of the new one, as a card that swells in its turn may.
    Cards::Card* old = LayStarted({0, 0, -0.1f});
    // Turned before the new card is laid, as happens when a game lays the next round during a
    // turn.
    old->TurnCard(false);
    Cards::Card* fresh = LayStarted({0, 0, 0});
    Tap(Engine::Vec3{0.3f, 0.3f, 0});
    ASSERT_EQ(game->selected.size(), 1u);
    EXPECT_EQ(game->selected[0], fresh);
}

// Four tests for six variants make 24 cases.
INSTANTIATE_TEST_SUITE_P(Variants, EachVariant, ::testing::ValuesIn(kVariants));

// Covers a wait shorter than, equal to and longer than the 2 s turn animation.
TEST_F(CardModel, ARightCardCallsNextAfterItsWaitAndSparklesAtLeastTwoSeconds) {
    // With a wait of 0.5, Next() comes at 0.5 s and the particles stop at 2.0 s; with 3.0 both
    // come at 3.0 s.
    const struct {
        float turnWaiting;
        double next, particlesStop;
    } cases[] = {{0.5f, 0.5, 2.0}, {2.0f, 2.0, 2.0}, {3.0f, 3.0, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turnWaiting);
        Open("RightCard", "\"_turnWaiting\": " + std::to_string(c.turnWaiting));
        game->wrongOnTouch = false;
        Cards::Card* card = LayStarted();
        card->AudioIdentifier = AudioIdentifier::Heart;
        // Drops the sounds heard so far, so the counts below belong to this turn alone.
        played.clear();
        const double start = world->GameTime();
        card->TurnCard(false);
        // Its sounds at once: GettingBigger, and its own voice through the scene's audio.
        ASSERT_EQ(Count(AudioIdentifier::GettingBigger), 1);
        ASSERT_EQ(Count(AudioIdentifier::Heart), 1);
        // The voice is played after GettingBigger, so it is the last entry, and it must have gone
        // through PlaySceneAudio.
        EXPECT_TRUE(played.back().scene);
        Engine::ParticleSystem* particles = ParticlesOf(card);
        ASSERT_NE(particles, nullptr);
        double stopped = -1;
        // Ends on the first frame without particles, before the card is destroyed 2 s later. If
        // they never stop, `stopped` stays -1 and the comparison below fails.
        while (world->GameTime() - start < 4.5 && stopped < 0) {
            world->Tick();
            if (!particles->IsPlaying()) stopped = world->GameTime() - start;
        }
        ASSERT_EQ(game->nexts.size(), 1u);
        EXPECT_NEAR(game->nexts[0] - start, c.next, 1.5 / kFps);
        EXPECT_NEAR(stopped, c.particlesStop, 1.5 / kFps);
    }
}

// The second TurnCard must find the card already turned: one touch sound and one Next() for two
// calls.
TEST_F(CardModel, AMemoryRightCardOpensSparklesAndCallsNextOnce) {
    Open("MemoryRightCard");
    Cards::Card* card = LayStarted();
    const double start = world->GameTime();
    card->TurnCard(false);
    card->TurnCard(false);
    EXPECT_EQ(Count(AudioIdentifier::BubbleTouch), 1);
    Seconds(4);
    ASSERT_EQ(game->nexts.size(), 1u);
    // 0.75 s to show and 0.5 s more give the particles at 1.25 s; 2 s of animation then give
    // Next() at 3.25 s.
    EXPECT_NEAR(game->nexts[0] - start, 3.25, 1.5 / kFps);
    EXPECT_NEAR(FirstTime(AudioIdentifier::GettingBigger) - start, 1.25, 1.5 / kFps);
}

TEST_F(CardModel, AMemoryCardTurnedWithoutTheSoundFlagSparklesSilently) {
    Open("MemoryCard");
    Cards::Card* card = LayStarted();
    card->TurnCard(false);
    // The particles start 0.75 + 0.25 = 1.0 s into the turn, so they are running at 1.1 s.
    Seconds(1.1);
    EXPECT_TRUE(ParticlesOf(card)->IsPlaying());
    // Carries the turn past its end at 2.75 s, so a late sound would be counted too.
    Seconds(2);
    EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 0);
}

// The two cases rest on different guards: selecting again stops the waiting hide, while after a
// turn the hide still comes due but HideCard refuses a turned card.
TEST_F(CardModel, AMemoryCardShownAgainOrTurnedWithinItsHideDelayStaysFaceUp) {
    // Deselected then: selected again, or turned, 0.4 s later.
    for (bool turn : {false, true}) {
        SCOPED_TRACE(turn ? "turned" : "selected again");
        Open("MemoryCard");
        // The cast holds because the scene's template is a MemoryCard.
        auto* card = static_cast<Cards::MemoryCard*>(LayStarted());
        card->SelectCard(true);
        Seconds(1);
        ASSERT_TRUE(AnimatorOf(card)->IsInState("Show"));
        card->SelectCard(false);
        // The hide is due 0.75 s after the deselection, so 0.35 s of its delay are left.
        Seconds(0.4);
        if (turn)
            card->TurnCard(true);
        else
            card->SelectCard(true);
        // Never closed meanwhile, not even for a moment.
        for (int frame = 0; frame < 36; ++frame) {
            world->Tick();
            // Looked at on every frame, since a card that closed and opened again would still end
            // in the right state.
            ASSERT_FALSE(AnimatorOf(card)->IsInState("Hide")) << "frame " << frame;
            ASSERT_FALSE(AnimatorOf(card)->IsInState("Back")) << "frame " << frame;
        }
        // The turn first opens the face through Show and triggers Turn 0.75 s later, so its final
        // state differs from the selected card's.
        EXPECT_TRUE(AnimatorOf(card)->IsInState(turn ? "Turned" : "Show"))
            << AnimatorOf(card)->CurrentStateName();
    }
}

TEST_F(CardModel, InstantiateScalesTheCardDressesThePictureAndSetsTheVoice) {
    Open("RightCard", "", 0.8f);
    // Lays the second data entry, so a game that always took the first would be noticed.
    Cards::Card* card = game->Lay({2, 1, 0}, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(card->GetTransform().Position().x, 2);
    EXPECT_EQ(card->AudioIdentifier, AudioIdentifier::One);
    ASSERT_NE(card->GetPictureObject(), nullptr);
    auto* renderer = card->GetPictureObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    // These are local values of the picture, so the card's own ratio of 0.8 does not show in them.
    EXPECT_FLOAT_EQ(renderer->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(renderer->GetTransform().LocalPosition().y, 0.01f);
    // A template without a card variant makes none, and nothing is left in the scene.
    const size_t before = world->FindObjectsOfType<Engine::Collider2D>().size();
    // InstantiateCard refuses the template before copying it. "plain" has a collider, which is why
    // colliders are counted before and after.
    EXPECT_EQ(game->LayFrom("plain", {0, 0, 0}), nullptr);
    EXPECT_EQ(world->FindObjectsOfType<Engine::Collider2D>().size(), before);
}

// Also checks the length of phase 2 for a variant that keeps the base duration and for one that
// overrides it.
TEST_F(CardModel, PhaseOneDealsTheCardAndSoundsItsLanding) {
    Open("CoupleCard");
    Cards::Card* card = LayStarted();
    const double start = world->GameTime();
    card->InitializeCardPhase1();
    Seconds(1);
    EXPECT_NEAR(FirstTime(AudioIdentifier::BubbleExploding) - start, 0.8, 1.5 / kFps);
    EXPECT_FLOAT_EQ(card->InitializationPhase2Duration(), 0.75f);
    Open("MemoryCard");
    // 0.75 s to show plus the 2 s for which the faces stay open.
    EXPECT_FLOAT_EQ(LayStarted()->InitializationPhase2Duration(), 2.75f);
}

// Loads the bubble both with and without its appearing, then a bubble that has no bone to hang a
// picture from.
TEST_F(CardModel, TheBubbleAppearsOnCreationUnlessToldAndHangsPicturesFromItsBone) {
    for (bool appear : {true, false}) {
        LoadObjects(BubbleObjects(appear));
        world->Tick();
        auto* bubble = world->FindObjectOfType<Quillfin::Games::TheRightPicture::Bubble>();
        ASSERT_NE(bubble, nullptr);
        auto* animator = bubble->GetGameObject().GetComponent<Engine::Animator>();
        EXPECT_EQ(animator->IsInState("Appear"), appear) << animator->CurrentStateName();
        ASSERT_NE(bubble->GetPictureParent(), nullptr);
    }
    LoadObjects(BubbleObjects() + ",\n" + Object("lonely", "{\"type\": \"Bubble\"}"));
    auto* lonely = world->Find("lonely")->GetComponent<Quillfin::Games::TheRightPicture::Bubble>();
    EXPECT_EQ(lonely->GetPictureParent(), nullptr);
    // Without a picture parent the call returns null instead of creating a picture elsewhere.
    EXPECT_EQ(lonely->ShowPicture(*world->Find("bone"), 0.65f, true), nullptr);
}

// Needs no world or fixture: the checker reads plain JSON.
TEST(CardsAssetCheck, CardTemplatesCarryOneVariantAndTheRoundEndsBeforeNext) {
    // `controllerFields` follows CardTemplate inside the same object, so it starts with a comma.
    // The missing-template case repeats the key, and the parser keeps the later value.
    const auto scene = [](const std::string& controllerFields, const std::string& cardComponents) {
        return nlohmann::json::parse(
            R"({"objects": [{"id": "game", "name": "Game", "components": [{"type": "TheRightCardController",
               "fields": {"CardTemplate": "card")" +
            controllerFields + R"(}}]}, {"id": "card", "name": "Card", "components": [)" + cardComponents +
            "]}]}");
    };
    // The limit is 2.0 s for a plain RightCard, its own _turnWaiting of 3.0 when given, and 3.25 s
    // for MemoryRightCard. The series card passes without _turnCardWaiting and fails with it,
    // because it never calls Next().
    const struct {
        const char* name;
        std::string controller, card;
        const char* problem;  // empty when the scene passes
    } cases[] = {
        {"right card, wait below", R"(, "_turnCardWaiting": 1.5)", R"({"type": "RightCard"})", ""},
        {"right card, wait equal", R"(, "_turnCardWaiting": 2.0)", R"({"type": "RightCard"})",
         "_turnCardWaiting"},
        {"own turn wait", R"(, "_turnCardWaiting": 2.5)",
         R"({"type": "RightCard", "fields": {"_turnWaiting": 3.0}})", ""},
        {"memory right card below", R"(, "_turnCardWaiting": 3.0)", R"({"type": "MemoryRightCard"})", ""},
        {"memory right card equal", R"(, "_turnCardWaiting": 3.25)", R"({"type": "MemoryRightCard"})",
         "_turnCardWaiting"},
        {"series card in a right-card game", R"(, "_turnCardWaiting": 1.0)", R"({"type": "SeriesCard"})",
         "CardTemplate"},
        {"series game", "", R"({"type": "SeriesCard"})", ""},
        {"no variant", "", R"({"type": "BoxCollider2D"})", "CardTemplate"},
        {"two variants", "", R"({"type": "RightCard"}, {"type": "CoupleCard"})", "CardTemplate"},
        {"missing template", R"(, "CardTemplate": "nothing")", R"({"type": "RightCard"})", "CardTemplate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::AssetProblems problems;
        Cards::CheckCardScene("scenes/Test.json", scene(c.controller, c.card), problems);
        if (std::string(c.problem).empty()) {
            // The message is built only when the expectation fails, so problems[0] is not read
            // from an empty list.
            EXPECT_TRUE(problems.empty()) << problems[0].Line();
        } else {
            // Exactly one, because the checker leaves a component at its first CardTemplate
            // problem and does not go on to judge the wait.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].field, c.problem);
            EXPECT_EQ(problems[0].file, "scenes/Test.json");
        }
    }
}

}  // namespace
}  // namespace CardsTest
