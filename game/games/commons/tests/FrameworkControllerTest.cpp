// The game controller contract without the rest of the game: a scene named by its game id, a data
// controller or none, a score text or none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldsJson.h"
#include "engine/ui/UIText.h"
#include "game/data/DataController.h"
#include "game/games/commons/GameControllerWithScore.h"
#include "game/tests/TestProfile.h"

namespace FrameworkTest {
namespace {

// A score game whose steps the test takes by hand.
class ScoreGame : public Quillfin::Games::Commons::GameControllerWithScore {
public:
    void Next() override { DecrementScore(); }
    void Set(int score) { SetScore(score); }
    void End() { EndGame(); }
};

class ControllerContract : public ::testing::Test {
protected:
    void SetUp() override {
        store = &profile.Open();
        world.MakeCurrent();
    }
    void TearDown() override { Engine::PreferenceStore::SetCurrent(nullptr); }
    // A scene named `gameId` holding the score game (and a data controller when asked), started.
    ScoreGame& Open(const std::string& gameId, bool withData) {
        world.RegisterScene(gameId, [this, withData](Engine::World& w) {
            if (withData) w.CreateObject("DataController").AddComponent<Quillfin::Data::DataController>();
            Engine::GameObject& o = w.CreateObject("GameController");
            o.SetTag("GameController");
            game = &o.AddComponent<ScoreGame>();
            // The score text, set the way a scene file sets it, before the game starts.
            text = &w.CreateObject("Score").AddComponent<Engine::UIText>();
            const auto problems =
                Engine::FieldsFromJson(*game, {{"_scoreText", text->GetGameObject().Id()}}, w);
            EXPECT_TRUE(problems.empty());
        });
        EXPECT_TRUE(world.LoadSceneNow(gameId));
        world.Tick();
        return *game;
    }

    GameTest::TestProfile profile{"mossaria-contract"};
    Engine::PreferenceStore* store = nullptr;
    Engine::World world;
    ScoreGame* game = nullptr;
    Engine::UIText* text = nullptr;
};

TEST_F(ControllerContract, TheScoreCountsDownFromTheGoalAndNeverBelowZeroByDecrement) {
    ScoreGame& g = Open("CountTo9", false);
    EXPECT_EQ(g.Score(), 10);
    EXPECT_EQ(text->Text(), "10");
    const struct {
        const char* step;
        int times;
        int score;
    } steps[] = {{"ten answers", 10, 0}, {"an eleventh", 1, 0}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.times; ++i)
            g.Next();
        EXPECT_EQ(g.Score(), s.score) << s.step;
        EXPECT_EQ(text->Text(), std::to_string(s.score)) << s.step;
    }
    g.Set(-3);
    EXPECT_EQ(text->Text(), "-3");
    g.Next();
    EXPECT_EQ(g.Score(), -3);
    EXPECT_EQ(text->Text(), "-3");
}

TEST_F(ControllerContract, EveryEndGameCountsAndStoresOneSuccessEvenWithoutTheUserInterface) {
    ScoreGame& g = Open("TheRightShape", true);
    ASSERT_EQ(g.GameName(), "TheRightShape");
    ASSERT_EQ(g.Successes(), 0);
    g.End();
    g.End();
    EXPECT_EQ(g.Successes(), 2);
    EXPECT_EQ(store->GetInt("TheRightShape-successes", -1), 2);
}

TEST_F(ControllerContract, WithoutADataControllerNothingIsCountedOrStored) {
    ScoreGame& g = Open("TheRightShape", false);
    g.End();
    EXPECT_EQ(g.Successes(), 0);
    EXPECT_FALSE(store->HasKey("TheRightShape-successes"));
}

}  // namespace
}  // namespace FrameworkTest
