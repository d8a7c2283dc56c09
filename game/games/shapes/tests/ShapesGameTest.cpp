// Scene-level tests of the three shape games, played through injected pointer events on their real scenes.
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "game/audio/Audio.h"
#include "game/audio/SoundController.h"
#include "game/games/commons/Frame.h"
#include "game/games/shapes/TheRightColorController.h"
#include "game/games/shapes/TheRightSizeController.h"
#include "game/games/shapes/tests/ShapesWorld.h"

namespace ShapesTest {
namespace {

const char* const kGames[] = {"TheRightColor", "TheRightShape", "TheRightSize"};

AudioIdentifier CurrentVoice() {
    auto* sound = Quillfin::Audio::SoundController::Instance();
    Engine::AudioSource* voice = sound ? sound->CurrentVoice() : nullptr;
    auto* audio = voice ? voice->GetGameObject().GetComponent<Quillfin::Audio::Audio>() : nullptr;
    return audio ? audio->Identifier() : AudioIdentifier::None;
}

bool Disappearing(Shapes::Goal* goal) {
    auto* animator = goal ? goal->GetGameObject().GetComponent<Engine::Animator>() : nullptr;
    return animator && animator->IsInState("Disappear");
}

// Each game in a world of its own: the congratulations of a won game stay over the screen until dismissed.
class EachShapeGame : public ShapesWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachShapeGame, TenRightDropsEndTheGameOneAndAHalfSecondsAfterGoalsAndFrameLeave) {
    {
        const char* game = GetParam();
        const std::string key = std::string(game) + "-successes";
        OpenGame(game);
        ASSERT_EQ(ScoreText(), "10");
        ASSERT_EQ(Goals().size(), 3u);
        for (int drop = 1; drop <= 10; ++drop) {
            const AudioIdentifier name = CurrentShape()->AudioIdentifier;
            EXPECT_NE(name, AudioIdentifier::None);
            ASSERT_TRUE(DropOnItsGoal()) << "drop " << drop;
            EXPECT_EQ(ScoreText(), std::to_string(10 - drop));
            // The voice names the colour, shape or size.
            EXPECT_EQ(CurrentVoice(), name) << "drop " << drop;
            // The placed shape is gone; the next is there, until the last.
            world->Tick();
            EXPECT_EQ(CurrentShape() != nullptr, drop < 10) << "after drop " << drop;
        }
        // The last drop's release was two frames ago (its frame and the count above).
        auto* frame =
            Quillfin::Utils::ObjectsHelper::GetObject<Quillfin::Games::Commons::Frames::Frame>("Frame");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsShrinking());
        for (Shapes::Goal* g : Goals())
            EXPECT_TRUE(Disappearing(g));
        EXPECT_TRUE(Game()->Ending());
        const int waited = 2;
        for (int i = waited; i < static_cast<int>(Shapes::ShapeGameController::EndGameWaiting * kFps) - 1;
             ++i) {
            world->Tick();
            ASSERT_EQ(store->GetInt(key, 0), 0) << "stored too early, frame " << i;
        }
        world->RunFrames(3);
        EXPECT_EQ(store->GetInt(key, 0), 1);
        world->RunFrames(2 * kFps);
        Engine::GameObject* congrats = world->Find("CongratsPanel");
        EXPECT_TRUE(congrats && congrats->ActiveInHierarchy());
        // Nothing more is counted however long the scene stays.
        world->RunFrames(3 * kFps);
        EXPECT_EQ(store->GetInt(key, 0), 1);
    }
}

TEST_F(ShapesWorld, AWrongDropSendsTheShapeBackAndKeepsTheScore) {
    std::vector<AudioIdentifier> sounds;
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { sounds.push_back(id); });
    for (const char* game : kGames) {
        SCOPED_TRACE(game);
        OpenGame(game);
        Shapes::Shape* shape = CurrentShape();
        ASSERT_NE(shape, nullptr);
        const std::string tag = shape->GetGameObject().Tag();
        Shapes::Goal* wrong = GoalWithOtherTag(tag);
        ASSERT_NE(wrong, nullptr);
        // Onto the wrong outline, then off every outline.
        for (Engine::Vec3 to : {wrong->GetTransform().Position(), Engine::Vec3{6.5f, -2, 0}}) {
            sounds.clear();
            Drag(shape->GetTransform().Position(), to);
            ASSERT_EQ(CurrentShape(), shape);
            const Engine::Vec3 at = shape->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.x, 0);
            EXPECT_FLOAT_EQ(at.y, -2.5f);
            EXPECT_EQ(ScoreText(), "10");
            EXPECT_EQ(Game()->Score(), 10);
            ASSERT_FALSE(sounds.empty());
            EXPECT_EQ(sounds.back(), AudioIdentifier::WrongAnswer);
        }
        // It still goes where it belongs.
        ASSERT_TRUE(DropOnItsGoal());
        EXPECT_EQ(ScoreText(), "9");
        EXPECT_EQ(sounds.back(), AudioIdentifier::GoodAnswer);
    }
}

TEST_F(ShapesWorld, TheSizeGameHasSmallOnTheLeftAndLargeOnTheRight) {
    // Several games, so that several shapes are drawn.
    for (int play = 0; play < 4; ++play) {
        OpenGame("TheRightSize");
        const auto goals = Goals();
        ASSERT_EQ(goals.size(), 3u);
        const struct {
            const char* tag;
            float x, scale;
        } expected[] = {{"Tag1", -4, 0.3f}, {"Tag2", 0, 0.6f}, {"Tag3", 4, 1.0f}};
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_NE(goals[i], nullptr);
            EXPECT_EQ(goals[i]->GetGameObject().Tag(), expected[i].tag);
            EXPECT_FLOAT_EQ(goals[i]->GetTransform().Position().x, expected[i].x);
            ASSERT_NE(goals[i]->InnerShape(), nullptr);
            EXPECT_FLOAT_EQ(goals[i]->InnerShape()->GetTransform().LocalScale().x, expected[i].scale);
        }
        // The shape on screen has the size of its tag's outline.
        Shapes::Shape* shape = CurrentShape();
        ASSERT_NE(shape, nullptr);
        Shapes::Goal* own = GoalWithTag(shape->GetGameObject().Tag());
        ASSERT_NE(own, nullptr);
        EXPECT_FLOAT_EQ(shape->InnerShape()->GetTransform().LocalScale().x,
                        own->InnerShape()->GetTransform().LocalScale().x);
        // Sizes to come: 4, 3 and 3 of the ten (the first is on screen).
        auto* size = dynamic_cast<Shapes::TheRightSizeController*>(Game());
        ASSERT_NE(size, nullptr);
        std::map<std::string, int> dealt{{shape->GetGameObject().Tag(), 1}};
        for (const Shapes::SizeNTag& s : size->SizesToInstantiate())
            ++dealt[s.Tag];
        ASSERT_EQ(dealt.size(), 3u);
        for (const auto& [tag, n] : dealt)
            EXPECT_GE(n, 3) << tag;
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(RunUntilScene("MainMenu"));
    }
}

TEST_F(ShapesWorld, EveryOutlineColourIsDealtAtLeastThreeTimesAndEveryShapeMatchesOneOutline) {
    {
        OpenGame("TheRightColor");
        std::set<std::string> tags;
        for (Shapes::Goal* g : Goals()) {
            ASSERT_NE(g, nullptr);
            tags.insert(g->GetGameObject().Tag());
        }
        ASSERT_EQ(tags.size(), 3u) << "three different colours";
        std::map<std::string, int> dealt;
        int shown = 0;
        // Play the whole game, counting the colour of every shape shown.
        while (Shapes::Shape* shape = CurrentShape()) {
            const std::string tag = shape->GetGameObject().Tag();
            ASSERT_EQ(tags.count(tag), 1u) << tag << " matches no outline";
            Shapes::Goal* goal = GoalWithTag(tag);
            // The shape wears its outline's colour.
            auto* sprite = shape->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(false);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->GetColor(), goal->GoalSprite()->GetColor());
            EXPECT_NE(shape->AudioIdentifier, AudioIdentifier::None);
            ++dealt[tag];
            ++shown;
            ASSERT_TRUE(DropOnItsGoal());
            world->Tick();
            ASSERT_LE(shown, 10);
        }
        EXPECT_EQ(shown, 10);
        for (const std::string& tag : tags)
            EXPECT_GE(dealt[tag], 3) << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, EachShapeGame, ::testing::ValuesIn(kGames));

}  // namespace
}  // namespace ShapesTest
