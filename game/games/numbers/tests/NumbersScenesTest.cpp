// The counting scenes as the game runs them: their questions and cards, the voices, and their layout on
// screens from 4:3 to 21:9, clear of the corner buttons.
#include <set>

#include "game/games/commons/cards/tests/CardScenesWorld.h"
#include "game/games/numbers/CountTo9Controller.h"
#include "game/games/numbers/CountWithCardsController.h"
#include "game/shell/ObjectsHelper.h"

namespace CardsTest {
namespace {

namespace Numbers = Quillfin::Games::Numbers;
using Quillfin::Audio::AudioIdentifier;

using NumbersScenes = CardScenesWorld;

// Counts only direct children named exactly "Thing"; each comparison adds 0 or 1. Deeper
// descendants and children with other names are left out.
int Things(const Engine::GameObject& question) {
    int n = 0;
    for (Engine::Transform* child : question.GetTransform().Children())
        n += child->Owner().Name() == "Thing";
    return n;
}

TEST_F(NumbersScenes, CountTo9AsksOneThingFirstAmongFourSilentDigitCards) {
    Open(1920);
    OpenGame("CountTo9");
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Numbers::CountTo9Controller>();
    ASSERT_NE(game, nullptr);
    // Two seconds of frames carry the scene past its opening, during which the game is not yet
    // initialized.
    world->RunFrames(2 * kFps);
    ASSERT_TRUE(game->IsInitialized());
    ASSERT_NE(game->CurrentQuestion(), nullptr);
    EXPECT_EQ(Things(*game->CurrentQuestion()), 1);
    ASSERT_EQ(game->CurrentCards().size(), 4u);
    // The first of the current cards is the right one, so its digit must agree with the single
    // thing counted above.
    EXPECT_EQ(Picture(*game->CurrentCards()[0]), "cards/digit_1");
    for (const auto& c : game->CurrentCards())
        EXPECT_EQ(c->AudioIdentifier, AudioIdentifier::None) << "the game says the number itself";
}

TEST_F(NumbersScenes, EachCardListSceneLaysItsCardsEachWithItsOwnVoice) {
    Open(1920);
    // All four scenes run on the same controller and differ in their cards. The letters are split
    // 9 + 9 + 8 = 26, A to I, J to R and S to Z, so each scene needs only its first voice here.
    const struct {
        const char* game;
        size_t cards;
        AudioIdentifier first;
    } cases[] = {{"CountWithCards", 9, AudioIdentifier::One},
                 {"AlphabetWithCardsAI", 9, AudioIdentifier::A},
                 {"AlphabetWithCardsJR", 9, AudioIdentifier::J},
                 {"AlphabetWithCardsSZ", 8, AudioIdentifier::S}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        OpenGame(c.game);
        auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Numbers::CountWithCardsController>();
        ASSERT_NE(game, nullptr);
        // Read straight after opening, before any card is played, so the list is still whole.
        ASSERT_EQ(game->CardsLeft().size(), c.cards);
        std::set<std::string> pictures;
        for (size_t i = 0; i < c.cards; ++i) {
            // Voices must follow one another in list order: card 2 of the scene starting at J has
            // the voice L.
            EXPECT_EQ(static_cast<int>(game->CardsLeft()[i]->AudioIdentifier),
                      static_cast<int>(c.first) + static_cast<int>(i));
            pictures.insert(Picture(*game->CardsLeft()[i]));
        }
        // A set keeps equal names once, so a picture used on two cards would make it smaller than
        // the number of cards.
        EXPECT_EQ(pictures.size(), c.cards);
        BackToMenu();
    }
}

// The parameter is the value handed to Open, so the whole layout test runs once for each screen in
// kScreens.
class NumbersLayout : public CardScenesWorld, public ::testing::WithParamInterface<int> {};

TEST_P(NumbersLayout, CardsQuestionsMermaidAndBubbleAreWholeAndClearOfTheCornerButtons) {
    Open(GetParam());
    for (const char* scene : {"CountTo9", "CountWithCards", "AlphabetWithCardsAI", "AlphabetWithCardsJR",
                              "AlphabetWithCardsSZ"}) {
        SCOPED_TRACE(scene);
        OpenGame(scene);
        // Three seconds let the opening pass, so the boxes are measured where things come to
        // stand.
        world->RunFrames(3 * kFps);
        std::vector<std::pair<std::string, Engine::Rect>> boxes;
        for (auto* c : world->FindObjectsOfType<Quillfin::Games::TheRightPicture::Cards::Card>()) {
            const Engine::Vec3 s = c->GetTransform().LocalScale();
            // OnScreen takes half sizes: an unscaled card is 2.2 by 2.9 units, and a card at scale
            // 0.5 is measured as 1.1 by 1.45.
            boxes.push_back({"card", OnScreen(c->GetTransform().Position(), 1.1f * s.x, 1.45f * s.y)});
        }
        // Without this a scene that laid no cards would pass with nothing to check.
        ASSERT_GE(boxes.size(), 4u);
        // CountTo9 needs no mermaid, so her absence is accepted. A scene that has one must also
        // have a Bubble, which is used without a check.
        if (Engine::GameObject* mermaid = world->Find("Mermaid")) {
            boxes.push_back({"Mermaid", OnScreen(mermaid->GetTransform().Position(), 1.2f, 1.85f)});
            boxes.push_back(
                {"Bubble", OnScreen(world->Find("Bubble")->GetTransform().Position(), 1.7f, 1.4f)});
        }
        // Each thing of every question (about 1.1 units across), the waiting ones as they will stand.
        Engine::Vec3 asked{};
        // Waiting questions are inactive and stand at the origin, so their things are shifted by
        // the current question's position: a thing at (1, 0) with the question at (0, 2) is
        // checked at (1, 2). Things already active are taken where they are, and with no question
        // the shift stays zero.
        if (auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Numbers::CountTo9Controller>())
            if (game->CurrentQuestion()) asked = game->CurrentQuestion()->GetTransform().Position();
        for (Engine::GameObject* o : world->Objects())
            if (o->Name() == "Thing")
                boxes.push_back({"Thing", OnScreen(o->GetTransform().Position() +
                                                       (o->ActiveInHierarchy() ? Engine::Vec3{} : asked),
                                                   0.55f, 0.55f)});
        ExpectWholeAndClear(boxes);
        BackToMenu();
    }
}

// The number becomes the end of the test's name, which GoogleTest needs to be unique, so kScreens
// must not repeat a value.
INSTANTIATE_TEST_SUITE_P(Screens, NumbersLayout, kScreens,
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace CardsTest
