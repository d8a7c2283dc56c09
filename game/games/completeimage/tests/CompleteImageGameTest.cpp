// Scene-level tests of complete the picture, fill the holes and place the numbers, played through injected
// pointer events on their real scenes, 30 frames a second.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/FieldsJson.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/MoveAnimation.h"
#include "game/games/commons/MoveLeftOrRight.h"
#include "game/games/completeimage/CompleteImageController.h"
#include "game/games/completeimage/CompleteImageRegistration.h"
#include "game/games/completeimage/FillTheHolesController.h"
#include "game/games/completeimage/Number.h"
#include "game/games/completeimage/PlaceTheNumbersController.h"
#include "game/games/completeimage/tests/CompleteImageWorld.h"

namespace CompleteImageTest {
namespace {

namespace Numbers = Quillfin::Games::Numbers::PlaceTheNumbers;
using Quillfin::Games::CompleteImage::CompleteImageController;

struct GameCase {
    const char* game;
    int pieces;
    bool firstAtOnce;  // numbers: the first digit with the scene; the pictures a second after start-up
};
const GameCase kGames[] = {
    {"CompleteImageSea", 4, false},      {"CompleteImageSun", 4, false},
    {"CompleteImageAtlantid", 4, false}, {"CompleteImageBoat", 4, false},
    {"CompleteImageShrimp", 4, false},   {"FillTheHolesShrimp", 5, false},
    {"FillTheHolesAtlantid", 5, false},  {"FillTheHolesWreck", 5, false},
    {"FillTheHolesBoat", 5, false},      {"PlaceTheNumbers", 10, true},
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.game;
}

bool InState(Engine::GameObject& o, const char* state) {
    auto* animator = o.GetComponentInChildren<Engine::Animator>();
    return animator && animator->IsInState(state);
}

class EachGame : public CompleteImageWorld, public ::testing::WithParamInterface<GameCase> {};

TEST_P(EachGame, FirstPieceOnTimeHintsAfterThreeSecondsAndEveryPieceEndsTheGameOnce) {
    const GameCase& c = GetParam();
    Open(c.game);
    // Start-up runs in the first frame after the scene switch: the digit comes with it, the pictures'
    // first piece thirty frames (one second) later.
    const int due =
        c.firstAtOnce ? 1 : 1 + static_cast<int>(CompleteImageController::InitializationWaiting * kFps);
    for (int frame = 1; frame < due; ++frame) {
        world->Tick();
        ASSERT_EQ(CurrentPiece(), nullptr) << "frame " << frame;
    }
    world->Tick();
    EXPECT_NE(CurrentPiece(), nullptr) << "frame " << due;
    Piece* piece = WaitForPiece();
    ASSERT_NE(piece, nullptr);
    // The hint waits 3 s for a new piece (the frames since it was shown included).
    auto* hint = Hint();
    ASSERT_NE(hint, nullptr);
    world->RunFrames(3 * kFps - 6);
    EXPECT_TRUE(hint->TimerIsRunning());
    world->RunFrames(8);
    EXPECT_FALSE(hint->TimerIsRunning()) << "the hint did not come after 3 s";

    std::vector<AudioIdentifier> sounds;
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { sounds.push_back(id); });
    for (int placed = 1; placed <= c.pieces; ++placed) {
        Piece* now = CurrentPiece();
        ASSERT_NE(now, nullptr) << "piece " << placed;
        const auto* number = dynamic_cast<Numbers::Number*>(now);
        sounds.clear();
        ASSERT_TRUE(PlaceCurrent()) << "piece " << placed;
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), AudioIdentifier::GoodAnswer), sounds.end());
        // Each digit says its own name as it lands.
        if (number) {
            EXPECT_EQ(CurrentVoice(), number->OnGoalAudio()) << "piece " << placed;
        }
        world->Tick();
        EXPECT_EQ(CurrentPiece() != nullptr, placed < c.pieces) << "after piece " << placed;
    }
    auto* frame = Quillfin::Utils::ObjectsHelper::GetObject<Quillfin::Games::Commons::Frames::Frame>("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShrinking());
    const bool fill = std::string(c.game).rfind("FillTheHoles", 0) == 0;
    if (fill) {
        // The scenery comes alive and every friend cheers before the wait.
        for (auto* swimmer : world->FindObjectsOfType<Quillfin::Games::Commons::Movement::MoveLeftOrRight>())
            EXPECT_TRUE(swimmer->Enabled());
        for (auto* mover : world->FindObjectsOfType<Quillfin::Animation::MoveAnimation>())
            EXPECT_TRUE(InState(mover->GetGameObject(), "Move"));
        const auto friends = world->FindObjectsOfType<Quillfin::Animation::GameCharacter>();
        EXPECT_GE(friends.size(), 2u);
        for (auto* character : friends)
            EXPECT_TRUE(InState(character->GetGameObject(), "Happy"));
    }
    const float wait =
        fill ? Quillfin::Games::Puzzles::FillTheHoles::FillTheHolesController::EndGameWaiting : 2.5f;
    for (int i = 2; i < static_cast<int>(wait * kFps) - 1; ++i) {
        world->Tick();
        ASSERT_EQ(Successes(c.game), 0) << "stored too early, frame " << i;
    }
    world->RunFrames(3);
    EXPECT_EQ(Successes(c.game), 1);
    world->RunFrames(4 * kFps);
    EXPECT_EQ(Successes(c.game), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, EachGame, ::testing::ValuesIn(kGames),
                         [](const auto& param) { return std::string(param.param.game); });

// Wrong place and off the window: back to the start with the wrong-answer sound, no voice, nothing counted;
// the next hint then waits 2 s.
TEST_F(CompleteImageWorld, AWrongDropGoesBackSilentlyAndTheHintComesTwoSecondsLater) {
    for (const char* game : {"CompleteImageSea", "FillTheHolesWreck", "PlaceTheNumbers"}) {
        SCOPED_TRACE(game);
        Open(game);
        Piece* piece = WaitForPiece();
        ASSERT_NE(piece, nullptr);
        const Engine::Vec3 start = piece->GetTransform().Position();
        Engine::GameObject* other = OtherPlace(piece->GetGameObject());
        ASSERT_NE(other, nullptr);
        std::vector<AudioIdentifier> sounds;
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [&](AudioIdentifier id, bool) { sounds.push_back(id); });
        const AudioIdentifier voiceBefore = CurrentVoice();
        Drag(start, other->GetTransform().Position());
        EXPECT_EQ(CurrentPiece(), piece);
        EXPECT_FLOAT_EQ(piece->GetTransform().Position().x, start.x);
        EXPECT_FLOAT_EQ(piece->GetTransform().Position().y, start.y);
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
        EXPECT_FALSE(piece->OnGoal);
        const AudioIdentifier voiceAfter = CurrentVoice();
        EXPECT_TRUE(voiceAfter == voiceBefore || voiceAfter == AudioIdentifier::None) << "a number was said";
        auto* hint = Hint();
        ASSERT_NE(hint, nullptr);
        world->RunFrames(2 * kFps - 2);
        EXPECT_TRUE(hint->TimerIsRunning());
        world->RunFrames(3);
        EXPECT_FALSE(hint->TimerIsRunning()) << "the hint did not come 2 s after the wrong drop";
        // Off the window: back as well.
        DragScreen(ToScreen(start), {-50, static_cast<float>(kHeight) + 50});
        EXPECT_FLOAT_EQ(piece->GetTransform().Position().x, start.x);
        EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
        // It still goes where it belongs.
        ASSERT_TRUE(PlaceCurrent());
        EXPECT_EQ(sounds.back(), AudioIdentifier::GoodAnswer);
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
    }
}

TEST_F(CompleteImageWorld, OddPlayPicksNothingMovesNothingAndCountsNothing) {
    Open("CompleteImageSea");
    Piece* first = WaitForPiece();
    ASSERT_NE(first, nullptr);
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<CompleteImageController>();
    ASSERT_NE(game, nullptr);
    // Another finger on the picture picks nothing up.
    const Engine::Vec3 start = first->GetTransform().Position();
    DragScreen(ToScreen({-1.5f, 1.5f, 0}), ToScreen({2, -1, 0}), 1);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, start.x);
    EXPECT_EQ(game->ImagePartsLeft().size(), 3u);
    // A placed piece picked again neither moves, sounds nor counts.
    Engine::GameObject* place = PlaceOf(first->GetGameObject());
    ASSERT_NE(place, nullptr);
    const Engine::Vec3 at = place->GetTransform().Position();
    ASSERT_TRUE(PlaceCurrent());
    EXPECT_TRUE(first->OnGoal);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, at.x);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, at.y);
    const size_t left = game->ImagePartsLeft().size();
    std::vector<AudioIdentifier> sounds;
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { sounds.push_back(id); });
    Piece* second = CurrentPiece();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    Drag(at, {3, -3, 0});
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, at.x);
    EXPECT_EQ(game->ImagePartsLeft().size(), left);
    EXPECT_EQ(CurrentPiece(), second);
    for (AudioIdentifier s : sounds)
        EXPECT_NE(s, AudioIdentifier::GoodAnswer);
    Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
    // The rest, then back during the end wait: nothing is counted, then or later.
    while (CurrentPiece())
        ASSERT_TRUE(PlaceCurrent());
    EXPECT_TRUE(game->Ending());
    world->RunFrames(kFps);
    Quillfin::UI::UIController::Instance()->LoadScene("CompleteImageMenu", false);
    ASSERT_TRUE(GameTest::RunUntilScene(*world, "CompleteImageMenu"));
    world->RunFrames(4 * kFps);
    EXPECT_EQ(Successes("CompleteImageSea"), 0);
}

// An empty entry among the number templates is dropped and another drawn: the game never waits for a digit
// that cannot come.
TEST_F(CompleteImageWorld, AnEmptyNumberTemplateIsSkippedAndTheGameStillEnds) {
    Quillfin::UI::UIController::Instance()->LoadScene("PlaceTheNumbers", false);
    // Stop before the scene's start-up: the scene switch is at the end of this frame.
    world->Tick();
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Numbers::PlaceTheNumbersController>();
    ASSERT_NE(game, nullptr);
    if (game->CurrentNumber()) GTEST_SKIP() << "start-up ran with the switch";
    nlohmann::json fields = Engine::FieldsToJson(*game);
    const nlohmann::json three = fields["_numbersTemplates"][3];
    // Mostly empty, so that an empty one is drawn first.
    fields = {{"_numbersTemplates",
               {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, three}}};
    ASSERT_TRUE(Engine::FieldsFromJson(*game, fields, *world).empty());
    world->Tick();
    Piece* piece = WaitForPiece();
    ASSERT_NE(piece, nullptr) << "an empty entry was drawn and nothing shown";
    ASSERT_TRUE(PlaceCurrent());
    world->Tick();
    EXPECT_EQ(CurrentPiece(), nullptr);
    EXPECT_TRUE(game->Ending());
    world->RunFrames(3 * kFps);
    EXPECT_EQ(Successes("PlaceTheNumbers"), 1);
}

// The scene check names what would leave a child waiting.
TEST(CompleteImageSceneCheck, ReportsEmptyEntriesAndPiecesNoPlaceTakes) {
    const struct {
        const char* name;
        const char* scene;
        std::vector<std::string> expected;  // what each problem says, in order
    } cases[] = {
        {"whole",
         R"({"objects":[{"id":"g","components":[{"type":"CompleteImageController","fields":{"_imageParts":["p"]}}]},
            {"id":"p","tag":"Tag1"},{"id":"place","tag":"Tag1"}]})",
         {}},
        {"empty template",
         R"({"objects":[{"id":"g","name":"Game","components":[{"type":"PlaceTheNumbersController","fields":
            {"_numbersTemplates":["n",null]}}]},{"id":"n","tag":"Tag1"},{"id":"b","tag":"Tag1"}]})",
         {"entry 1 is empty: a game would wait for it for ever"}},
        {"no place for the tag",
         R"({"objects":[{"id":"g","components":[{"type":"FillTheHolesController","fields":{"_imageParts":["p","q"]}}]},
            {"id":"p","name":"P","tag":"Tag1"},{"id":"q","name":"Q","tag":"Tag1"},{"id":"h","tag":"Tag2"}]})",
         {"piece P[p] has tag Tag1 that no place carries", "piece Q[q] has tag Tag1 that no place carries"}},
        {"untagged piece",
         R"({"objects":[{"id":"g","components":[{"type":"CompleteImageController","fields":{"_imageParts":[3]}}]},
            {"id":3,"name":"P"}]})",
         {"piece P[3] has no tag: no place can take it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::AssetProblems problems;
        Quillfin::Games::CompleteImage::CheckSceneFile("scenes/X.json", nlohmann::json::parse(c.scene),
                                                       problems);
        ASSERT_EQ(problems.size(), c.expected.size());
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].what, c.expected[i]);
            EXPECT_EQ(problems[i].file, "scenes/X.json");
        }
    }
}

}  // namespace
}  // namespace CompleteImageTest
